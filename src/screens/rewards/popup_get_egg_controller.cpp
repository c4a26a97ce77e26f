/*
 * Swaps in the egg's picture, shows the popup and then plays the egg's own entrance.
 */
#include "screens/rewards/popup_get_egg_controller.h"

#include "foundation/data/rows/eggs.h"
#include "progression/tutorial/tutorial_helper.h"
#include "ui/helpers/asset_helper.h"
#include "ui/popups/popup_animations_behaviour.h"

void PopupGetEggController::Init(const Egg& egg) {
    eggImage->DestroyChildren();
    AssetHelper::InstantiateAsset(egg.assetPath, *eggImage);
    ShowPopup();
    EggGO->Show();
}

void PopupGetEggController::ToggleVisibility() {
    PopupBaseController::ToggleVisibility();
    // The base call has already flipped the state, so this runs on closing and not on opening.
    if (!visible) TutorialHelper::TryToShowTumblettTeachingSomething();
}
