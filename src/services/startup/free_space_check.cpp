/*
 * Compares the device's free space with the configured minimum and opens the warning when it falls
 * short.
 */
#include "services/startup/free_space_check.h"

#include "foundation/data/rows/config.h"
#include "platform/files.h"
#include "ui/shell/popup_free_disk_space_controller.h"

bool WarnIfSpaceIsLow(PopupFreeDiskSpaceController& warning) {
    constexpr int kUsualMegabytes = 100;
    const int required = Config::TryGetInt("minimum_free_space_disk").value_or(kUsualMegabytes);
    // Exactly the minimum is enough: with 100 required, 99 warns and 100 does not.
    if (platform::Files().FreeSpaceMegabytes() >= required) return false;
    warning.OpenPopup(required);
    return true;
}
