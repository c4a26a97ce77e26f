/*
 * Once the game is ready, takes a time-limited world, places its sticker and counts down to its
 * end. A tap opens the world's page unless the player is already in that world; at zero the page
 * opens by itself and the node goes.
 */
#include "screens/special_worlds/time_limited_world_selector_button_controller.h"

#include "foundation/boot/initialization_manager.h"
#include "foundation/player/player_manager.h"
#include "progression/machines/machine_manager.h"
#include "screens/worlds/world_selector_button_controller.h"
#include "ui/helpers/asset_helper.h"
#include "ui/util/util.h"
#include "ui/widgets/timer_behaviour.h"

void TimeLimitedWorldSelectorButtonController::OnStart() {
    InitializationManager::WhenReady(*this, [this] { TakeNextWorld(); });
}

void TimeLimitedWorldSelectorButtonController::TakeNextWorld() {
    const Machine* world = MachineManager::Instance()->GetTimeLimitedMachineByIndex(-1);
    if (!world) return GetNode().Destroy();

    currentMachineId = world->id;
    if (stickerContainer) AssetHelper::InstantiateAsset(world->mainSceneStickerIconPrefab, *stickerContainer);
    if (!timer) return;
    // Subscribed before the countdown starts, so that even one that ends at once finds its
    // handler.
    timer->OnTimerReachedZero.Subscribe(*this, [this] {
        // Must come before Destroy, because OpenWorldPage puts the component it uses on this same
        // node.
        OpenWorldPage();
        GetNode().Destroy();
    });
    timer->StartCountdown(world->timeLimitedEndParsed(), 1);
}

void TimeLimitedWorldSelectorButtonController::OnTimeLimitedWorldButtonTap() {
    if (PlayerManager::Instance()->GetCurrentMachine() != currentMachineId) OpenWorldPage();
}

void TimeLimitedWorldSelectorButtonController::OpenWorldPage() {
    Util::AddUniqueComponent<WorldSelectorButtonController>(GetNode())->GoToSpecificWorld(currentMachineId);
}
