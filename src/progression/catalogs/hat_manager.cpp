/*
 * Decides which hats the player can still get, and grants them or puts them on. The rows come from
 * the catalog, while ownership and the worn hat are kept by PlayerManager.
 */
#include "progression/catalogs/hat_manager.h"

#include "engine/core/lists.h"
#include "foundation/player/player_manager.h"
#include "gameplay/claw_requests.h"
#include "progression/catalogs/toy_manager.h"
#include "progression/rewards/reward_manager.h"
#include "screens/rewards/popup_get_hat_controller.h"
#include "ui/popups/find_popup.h"

int HatManager::GetHatIndex(const std::string& id) {
    return engine::IndexOf(All(), GetHat(id));
}

bool HatManager::PlayerOwnsThisHat(const std::string& hatId) const {
    return PlayerManager::Instance()->HasHat(hatId);
}

bool HatManager::IsHatBuyable(const std::string& id) {
    const Hat* hat = GetHat(id);
    // A negative price alone rules a hat out, but an iap still makes it buyable: -1 with an iap
    // passes, -1 without one does not, and 0 passes as free.
    return hat && !PlayerOwnsThisHat(id) && (hat->buyPrice >= 0 || !hat->iap.empty());
}

bool HatManager::IsHatFree(const std::string& id) {
    // The first test also rules out an unknown id, so the second GetHat can be dereferenced.
    return IsHatBuyable(id) && GetHat(id)->buyPrice == 0;
}

void HatManager::ChangeHat(const Hat& hat) {
    // When the change is refused, the claw stays as it is and no event is raised.
    if (!PlayerManager::Instance()->SetCurrentHat(hat.id)) return;
    claw_requests::CreatePlayer(hat.minigameAsset);
    OnNewHatGranted.Raise(hat.id);
}

void HatManager::GrantHat(const Hat& hat, bool grantHat) {
    // An owned hat with no duplicate reward falls through and is granted and shown like a new one.
    if (grantHat && PlayerOwnsThisHat(hat.id) && !hat.rewardOnDuplicateId.empty()) {
        const int toys = ToyManager::Instance()->GetOwnedToysByMachineCount();
        RewardManager::Instance()->TryToGiveOnDuplicateReward(hat.rewardOnDuplicateId, toys, true);
        return;
    }
    PlayerManager::Instance()->GrantHat(hat.id, grantHat);
    if (const auto popup = FindPopup<PopupGetHatController>()) popup->Init(hat, true);
}
