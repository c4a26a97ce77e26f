#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "platform/device.h"

namespace platform {

struct DesktopOptions {
    // Empty is "tumbletta" in the user's data home.
    std::string dataDir = {};
    // The shipped settings first; each further file overrides single entries.
    std::vector<std::string> settingsFiles = {};
    // Empty is the language of the user's locale.
    std::string language = {};
    // When set, the clock is a SimulatedClock that starts at this moment, in its zone.
    std::optional<engine::DateTime> simulatedStart = {};
    // Off, files are still replaced whole but not synced, which long simulated runs would wait for.
    bool durableWrites = true;
};

// Throws StartupError.
std::unique_ptr<Device> MakeDesktopDevice(const DesktopOptions& options);

}  // namespace platform
