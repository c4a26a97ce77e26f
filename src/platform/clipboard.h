#pragma once

#include <functional>
#include <string>

#include "platform/device.h"

namespace platform {

// Keeps the text to itself until the application connects it to the window system.
class ClipboardService : public Service {
public:
    std::string Text() const { return read ? read() : kept_; }
    void SetText(const std::string& text) {
        kept_ = text;
        if (write) write(text);
    }

    std::function<std::string()> read;
    std::function<void(const std::string&)> write;

private:
    std::string kept_;
};

inline ClipboardService& Clipboard() {
    return Get<ClipboardService>();
}

}  // namespace platform
