#pragma once

#include <string>

#include "platform/links.h"

namespace platform {

// Hands a link to the desktop's opener, as its one argument and never through a shell, and answers when the opener
// ends: a desktop without it, or without a browser or mail program behind it, answers false.
struct DesktopLinkLauncher {
    std::string program = "xdg-open";

    void operator()(const std::string& url, const LinkOpener::Answer& answer) const;
};

}  // namespace platform
