/*
 * Writes the free space, measured at the moment of opening, and the required space into the
 * warning before showing it; its other action quits the game.
 */
#include "ui/shell/popup_free_disk_space_controller.h"

#include "engine/runtime.h"
#include "platform/files.h"
#include "services/localization/localization_manager.h"

void PopupFreeDiskSpaceController::OpenPopup(int requiredMegabytes) {
    content->SetText(
        Localize("popup_free_space_low_description", platform::Files().FreeSpaceMegabytes(), requiredMegabytes));
    popup->SetActive(true);
}

void PopupFreeDiskSpaceController::CloseTumblett() {
    engine::TheApplication().Quit();
}
