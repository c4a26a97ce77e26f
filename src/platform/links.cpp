#include "platform/links.h"

#include <mutex>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/quoting.h"
#include "engine/core/strings.h"
#include "platform/call_recorder.h"
#include "platform/http.h"

namespace platform {

// Shared with the answers, which may come after the opener has gone.
struct LinkOpener::Failures {
    void Add(const std::string& url) {
        const std::scoped_lock lock(mutex);
        urls.push_back(url);
    }

    std::vector<std::string> Take() {
        const std::scoped_lock lock(mutex);
        return std::exchange(urls, {});
    }

    std::mutex mutex;
    std::vector<std::string> urls;
};

LinkOpener::LinkOpener() : failures_(std::make_shared<Failures>()) {}

bool LinkOpener::Open(const std::string& url) {
    if (!IsWebAddress(url) && !engine::ToLower(url).starts_with("mailto:")) {
        engine::log::Warning("Not a link that can be opened: \"{}\"", engine::QuotedStart(url));
        failures_->Add(url);
        return false;
    }
    Calls().Record(CallKind::Link, url);
    if (launch) {
        launch(url, [failures = failures_, url](bool opened) {
            if (!opened) failures->Add(url);
        });
    }
    return true;
}

void LinkOpener::Poll() {
    for (const std::string& url : failures_->Take()) {
        engine::log::Warning("Nothing could open the link {}", engine::QuotedStart(url));
        if (onFailed) onFailed(url);
    }
}

void LinkOpener::Share(const std::string& text, const std::string& picturePath) {
    Calls().Record("share " + text + " " + picturePath);
}

}  // namespace platform
