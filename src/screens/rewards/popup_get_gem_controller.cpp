/*
 * Fills and shows a gem reward with its sound, and makes its picture the starting point for flying
 * gems.
 */
#include "screens/rewards/popup_get_gem_controller.h"

#include "engine/audio/audio_source.h"
#include "foundation/data/rows/machine_items.h"
#include "foundation/player/player_switches.h"
#include "ui/helpers/asset_helper.h"
#include "ui/hud/currencies_controller.h"

void PopupGetGemController::Init(const Gem& gem) {
    Init(gem.assetPath, gem.gemsAmount);
    ShowPopup();
}

void PopupGetGemController::Init(const std::string& assetPath, int gemsAmount) {
    // The sound plays in any case, so switched-off effects are silenced through the volume, set
    // here before ShowPopup plays it.
    audioS->SetVolume(player_switches::IsOn(player_switches::kEffects) ? 1 : 0);
    gemImage->DestroyChildren();
    AssetHelper::InstantiateAsset(assetPath, *gemImage);
    _text->SetText(std::to_string(gemsAmount));
}

void PopupGetGemController::ShowPopup() {
    PopupBaseController::ShowPopup();
    audioS->Play();
    CurrenciesController::SetStartPositionToFly(*gemImage);
}
