#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/device.h"

namespace platform {

// Hands things to other applications: the browser, the store, the mail program, the share sheet.
class LinkOpener : public Service {
public:
    using Answer = std::function<void(bool opened)>;

    LinkOpener();

    // Only https, http and mailto; anything else is refused with a warning, and false.
    bool Open(const std::string& url);
    void Share(const std::string& text, const std::string& picturePath);

    // Tells onFailed of the links that nothing could open.
    void Poll() override;

    // Set by the application: hands the link to another program and answers, from any thread and perhaps much later,
    // whether one took it. Without it links are only recorded.
    std::function<void(const std::string& url, Answer answer)> launch;
    // On the main thread, in a later frame, for each link that was refused or that no program took.
    std::function<void(const std::string& url)> onFailed;

private:
    struct Failures;
    std::shared_ptr<Failures> failures_;
};

inline LinkOpener& Links() {
    return Get<LinkOpener>();
}

}  // namespace platform
