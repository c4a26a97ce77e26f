#pragma once

#include "engine/core/lists.h"
#include "engine/core/strings.h"
#include "platform/files.h"
#include "platform/native_bridge.h"
#include "platform/settings.h"

namespace platform {

// Stands in for the phone: its older folders lie inside the data folder, and its other applications are those that the
// setting "device.installedApps" lists with commas.
class DesktopBridge : public NativeBridge {
public:
    std::string InternalFilesDir() const override { return Files().DataPath("internal"); }
    std::string ExternalFilesDir() const override { return Files().DataPath("external"); }

    bool IsAppInstalled(const std::string& packageName) const override {
        return !packageName.empty() &&
               engine::Contains(engine::Split(Settings().Get("device.installedApps"), ","), packageName);
    }
};

}  // namespace platform
