#include "services/ads/offer_wall_credit.h"

#include <algorithm>
#include <string>

#include "foundation/player/player_manager.h"
#include "foundation/utils/utils.h"
#include "platform/preferences.h"
#include "services/ads/promise_id.h"

using platform::Prefs;

namespace offer_wall_credit {
namespace {

constexpr char kOwedKey[] = "totalGemsRewarded";
constexpr char kIdKey[] = "totalGemsRewardedId";

PlayerData::Ids& PaidIds() {
    return PlayerManager::Instance()->GetPlayer().offerWallCreditsPaid;
}

// Once the preferences no longer hold a credit, the record need not name it; the next save drops it.
void DropPaidIdsOfForgottenCredits() {
    std::erase_if(PaidIds(), [](const std::string& id) { return Prefs().GetString(kIdKey) != id; });
}

void Forget() {
    Prefs().SetInt(kOwedKey, 0);
    Prefs().DeleteKey(kIdKey);
    Prefs().Flush();
    DropPaidIdsOfForgottenCredits();
}

// A kill between the save that pays a credit and the write that forgets it leaves a credit that the record names.
int Unpaid() {
    if (Prefs().HasKey(kIdKey) && std::ranges::find(PaidIds(), Prefs().GetString(kIdKey)) != PaidIds().end()) Forget();
    return Prefs().GetInt(kOwedKey);
}

}  // namespace

void Add(int gems) {
    if (gems <= 0) return;
    // What is owed has not been paid, so a new id may stand for all of it.
    Prefs().SetInt(kOwedKey, Utils::SaturatingAdd(Unpaid(), gems));
    Prefs().SetString(kIdKey, NewPromiseId());
    Prefs().Flush();
    DropPaidIdsOfForgottenCredits();
}

int Pay(const std::function<void(int)>& pay) {
    const int gems = Unpaid();
    if (gems <= 0) return 0;
    if (!Prefs().HasKey(kIdKey)) {
        // Older versions gave credits no id.
        Prefs().SetString(kIdKey, NewPromiseId());
        Prefs().Flush();
    }
    PaidIds().push_back(Prefs().GetString(kIdKey));
    pay(gems);
    // Should the save fail, the credit stays on disk as owed; the record in use names it, so this run pays it once.
    if (PlayerManager::Instance()->SavePlayerOnExit()) Forget();
    return gems;
}

}  // namespace offer_wall_credit
