/*
 * Shows a button that offers coins for a video while a video is ready and no egg slot is free. A
 * routine polls until a video is ready, then looks at the slots once, and from there on the slot
 * event switches the button. Finishing a confirmed video repeats the check.
 */
#include "screens/ads/static_ad_button_controller.h"

#include "foundation/boot/initialization_manager.h"
#include "foundation/player/player_manager.h"
#include "progression/catalogs/ad_coins_manager.h"
#include "progression/eggs/egg_manager.h"
#include "screens/ads/popup_confirm_ad_watch_controller.h"
#include "screens/ads/rewarded_video.h"
#include "screens/ads/watch_ad_behaviour.h"
#include "ui/popups/popup_manager.h"

void StaticAdButtonController::OnStart() {
    InitializationManager::WhenReady(*this, [this] { Init(); });
}

void StaticAdButtonController::Init() {
    Event<bool>& slotCheck = EggManager::Instance()->hasNextFreeSlot;
    // Keeps a repeated Init from leaving two subscriptions.
    slotCheck.Unsubscribe(*this);
    slotCheck.Subscribe(*this, [this](bool isSlotFree) { ShowAdButton(isSlotFree); });
    if (const auto popup = PopupManager::Find<PopupConfirmAdWatchController>(PopupConfirmAdWatchController::kName))
        popup->OnFinishConfirmedAdWatch.Subscribe(*this, &StaticAdButtonController::InitCheck);
    InitCheck();
}

void StaticAdButtonController::InitCheck() {
    // Stops the previous check, so that two never poll side by side.
    check_.Stop();
    check_ = StartRoutine(CheckAdButtonShow());
}

Routine StaticAdButtonController::CheckAdButtonShow() {
    constexpr double kCheckSeconds = 5;
    // Skipped altogether once a video has been seen ready, until ViewingStaticAdButtonAd clears
    // the flag.
    while (!adsAreReady) {
        adsAreReady = IsVideoAvailable();
        buttonContainer->SetActive(false);
        if (!adsAreReady) co_await Seconds(kCheckSeconds);
    }
    // The slots may have filled before a video was ready, or have been full since the game began.
    ShowAdButton(!PlayerManager::Instance()->GetFreeSlot().empty());
}

void StaticAdButtonController::ShowAdButton(bool isSlotFree) {
    // Full slots are the condition for showing: a free one hides the button.
    if (adsAreReady && !isSlotFree) return ShowAdButton();
    buttonContainer->SetActive(false);
}

void StaticAdButtonController::ShowAdButton() {
    if (!PlayerManager::Instance()->IsTutorialDone()) return;
    if (coinsAmount) coinsAmount->SetText(std::to_string(AdCoinsManager::Instance()->GetCoinsAmountPerToysOwned()));
    buttonContainer->SetActive(true);
}

void StaticAdButtonController::OnStaticAdButtonTap() {
    watchAdBehaviour->OpenConfirmationPopup(AdCoinsManager::Instance()->GetCoinsAmountPerToysOwned());
}

void StaticAdButtonController::ViewingStaticAdButtonAd() {
    // Clearing the flag makes the new check hide the button and ask for a video afresh.
    adsAreReady = false;
    InitCheck();
}
