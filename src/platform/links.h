#pragma once

#include <functional>
#include <string>

#include "platform/device.h"

namespace platform {

// Hands things to other applications: the browser, the store, the mail program, the share sheet.
class LinkOpener : public Service {
public:
    // Only https, http and mailto; anything else is refused with a warning.
    bool Open(const std::string& url);
    void Share(const std::string& text, const std::string& picturePath);

    // Set by the application. Without it links are only recorded.
    std::function<void(const std::string& url)> launch;
};

inline LinkOpener& Links() {
    return Get<LinkOpener>();
}

}  // namespace platform
