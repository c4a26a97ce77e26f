#pragma once

#include "platform/device_facts.h"

namespace platform {

// What the machine says about itself, and the settings about the application.
struct DesktopFacts : DeviceFacts {
    DesktopFacts();
};

}  // namespace platform
