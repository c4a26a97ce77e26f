#pragma once

#include <string>

#include "platform/device.h"

namespace platform {

// Questions for the phone's own application layer.
class NativeBridge : public Service {
public:
    // Where older versions of the game kept their files. The folders may not exist.
    virtual std::string InternalFilesDir() const = 0;
    virtual std::string ExternalFilesDir() const = 0;

    // Throws when the device cannot tell.
    virtual bool IsAppInstalled(const std::string& packageName) const = 0;
};

inline NativeBridge& Native() {
    return Get<NativeBridge>();
}

}  // namespace platform
