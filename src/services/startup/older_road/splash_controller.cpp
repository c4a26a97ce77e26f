/*
 * Animates the loading text until the boot is ready, holds while the low-space warning is open,
 * then loads the main scene through LoadingSceneManager.
 */
#include "services/startup/older_road/splash_controller.h"

#include "foundation/boot/initialization_manager.h"
#include "services/startup/free_space_check.h"
#include "services/startup/launch_facts.h"
#include "services/transitions/loading_scene_manager.h"
#include "services/transitions/scene_names.h"

Routine SplashController::WaitForBoot() {
    constexpr int kMostDots = 3;

    const std::string text = loadingText->Text();
    launch::SendFirstRunEvent();
    for (const double start = Time().now; !InitializationManager::Instance()->ready;) {
        // At 0.15 seconds a tick, 0.5 seconds give 3 ticks and three dots; 0.65 give 4, and the
        // remainder starts again from none.
        const int ticks = static_cast<int>((Time().now - start) / ellipsisAnimationWaitTime);
        loadingText->SetText(text + std::string(ticks % (kMostDots + 1), '.'));
        co_await NextFrame();
    }

    freeSpaceWarn = WarnIfSpaceIsLow(*PopupFreeSpace);
    while (freeSpaceWarn) co_await NextFrame();
    LoadingSceneManager::LoadScene(scene_names::kMain);
}
