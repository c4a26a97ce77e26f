#include "screens/store/offer_wall_stuff.h"

#include "foundation/boot/initialization_manager.h"
#include "services/ads/ad_manager.h"
#include "ui/hud/currencies_controller.h"
#include "ui/popups/popup_base_controller.h"

void OfferWallStuff::Pay() {
    AdManager::Instance()->GiveGemsReward();
}

void OfferWallStuff::OnStart() {
    // Paid as the news opens, so that the counter agrees with it, and again once it has closed, for any gems credited
    // in between.
    PopupBaseController::OnPopupToggling().Subscribe(*this, [this](bool isShowing, Ref<Node> popup) {
        if (popup.Get() != &GetNode()) return;
        if (isShowing) CurrenciesController::SetStartPositionToFly(GetNode());
        Pay();
    });
    // The game may have ended with the popup still open.
    InitializationManager::WhenReady(*this, [this] { Pay(); });
}
