#include "screens/store/offer_wall_stuff.h"

#include "foundation/boot/initialization_manager.h"
#include "services/ads/ad_manager.h"
#include "ui/popups/popup_base_controller.h"

void OfferWallStuff::Pay() {
    AdManager::Instance()->GiveGemsReward();
}

void OfferWallStuff::OnStart() {
    PopupBaseController::OnPopupToggling().Subscribe(*this, [this](bool isShowing, Ref<Node> popup) {
        if (!isShowing && popup.Get() == &GetNode()) Pay();
    });
    // The game may have ended with the popup still open.
    InitializationManager::WhenReady(*this, [this] { Pay(); });
}
