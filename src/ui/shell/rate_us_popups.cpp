/*
 * Leads a player who is having fun to the rating popup, and from there through the minor gate to
 * the store page.
 */
#include "ui/shell/rate_us_popups.h"

#include "foundation/player/player_manager.h"
#include "ui/links/minor_gate.h"
#include "ui/popups/toggle_popup.h"
#include "ui/util/util.h"

void PopupFunController::OnYesTap() {
    TogglePopup("PopupRateUS");
    ToggleVisibility();
}

void RateUsPopupController::RateUs() {
    PlayerManager::Instance()->MarkProfileThatRatedUs();
    ToggleVisibility();
    OpenLinkThroughMinorGate(Util::GetStoreUrl());
}
