/*
 * Shows the toys collected towards a world, or the unlocked notice once the count is full. A tap
 * goes to that world.
 */
#include "screens/toasts/floating_notify_worlds_behaviour.h"

#include "engine/core/strings.h"
#include "foundation/data/rows/machines.h"
#include "screens/worlds/world_selector_button_controller.h"
#include "services/localization/localization_manager.h"

void FloatingNotifyWorldsBehaviour::Init(const std::string& machineId, int currentToys, int totalToys) {
    machineIdWithProgress = machineId;
    SetProgress(currentToys, totalToys);
    SetOnToastPressed([this] { worldSelectorButtonController->GoToSpecificWorld(machineIdWithProgress); });

    // With a total of 10, 9 toys still show the unlocking side and 10 the unlocked one.
    const bool unlocked = currentToys >= totalToys;
    unlockingContainer->SetActive(!unlocked);
    unlockedContainer->SetActive(unlocked);
    const Machine* world = Machine::GetMachineById(machineId);
    // An unknown id loses only the icon and the name; count and tap action are already set.
    if (!world) return;
    icon->Get<Image>()->sprite = world->mainSceneStickerIconPrefab;
    if (unlocked && unlockedText)
        unlockedText->SetText(
            engine::Replace(Localize("toast_worlds_unlocked_label"), "{0}", Localize(world->machineName)));
}
