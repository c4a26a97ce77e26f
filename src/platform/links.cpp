#include "platform/links.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "platform/call_recorder.h"
#include "platform/http.h"

namespace platform {

bool LinkOpener::Open(const std::string& url) {
    if (!IsWebAddress(url) && !engine::ToLower(url).starts_with("mailto:")) {
        engine::log::Warning("Not a link that can be opened: \"{}\"", url);
        return false;
    }
    Calls().Record(CallKind::Link, url);
    if (launch) launch(url);
    return true;
}

void LinkOpener::Share(const std::string& text, const std::string& picturePath) {
    Calls().Record("share " + text + " " + picturePath);
}

}  // namespace platform
