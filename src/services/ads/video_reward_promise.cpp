#include "services/ads/video_reward_promise.h"

#include <array>
#include <string>

#include "engine/core/log.h"
#include "foundation/player/player_manager.h"
#include "platform/preferences.h"
#include "services/ads/promise_id.h"

using platform::Prefs;

namespace video_reward_promise {
namespace {

struct Keys {
    const char* owed;
    const char* id;
    // Older versions stamped the moment of paying here, and took a save made at it or later as holding the payment.
    const char* paying;
    const char* name;               // For the log.
    const char* subject = nullptr;  // For a kind whose reward goes to one of several things.
};

// In the order of Kind.
constexpr std::array<Keys, 5> kKeys{{
    {"VideoCoinsOwed", "VideoCoinsId", "VideoCoinsPaying", "coins"},
    {"VideoSpinsOwed", "VideoSpinsId", "VideoSpinsPaying", "daily spin"},
    {"VideoChestsOwed", "VideoChestsId", "VideoChestsPaying", "premium chest"},
    {"VideoResetsOwed", "VideoResetsId", "VideoResetsPaying", "machine reset", "VideoResetsMachine"},
    {"VideoBalloonCoinsOwed", "VideoBalloonCoinsId", "VideoBalloonCoinsPaying", "balloon coins"},
}};

const Keys& KeysOf(Kind kind) {
    return kKeys.at(static_cast<size_t>(kind));
}

PlayerData::Ids& PaidIds() {
    return PlayerManager::Instance()->GetPlayer().videoRewardsPaid;
}

bool IsPaid(const std::string& id) {
    return std::ranges::find(PaidIds(), id) != PaidIds().end();
}

// Once the preferences no longer hold a promise, the record need not name it; the next save drops it.
void DropPaidIdsOfForgottenPromises() {
    std::erase_if(PaidIds(), [](const std::string& id) {
        return std::ranges::none_of(kKeys, [&](const Keys& keys) { return Prefs().GetString(keys.id) == id; });
    });
}

// Saves from before each kind had keys of its own stamped every payment under the coins' key, beside the one kind that
// was owed: the stamp goes to that kind, and the old key goes.
void AdoptSharedPayingStamp() {
    const Keys& coins = KeysOf(Kind::Coins);
    if (Prefs().HasKey(coins.owed) || !Prefs().HasKey(coins.paying)) return;
    const std::string stamp = Prefs().GetString(coins.paying);
    for (const Keys& keys : kKeys)
        if (Prefs().HasKey(keys.owed) && !Prefs().HasKey(keys.paying)) Prefs().SetString(keys.paying, stamp);
    Prefs().DeleteKey(coins.paying);
    Prefs().Flush();
}

// A promise from an older version has no id, and perhaps a stamp of paying. A stamp cannot be proven to be held by a
// save, so such a promise is judged as that version judged it: paid when the save that this run began with is as new
// as the stamp. Any later save is newer than every stamp, so only that one may judge.
bool IsOlderPromisePaid(const Keys& keys) {
    const auto paying = engine::DateTime::Parse(Prefs().GetString(keys.paying));
    return paying && PlayerManager::Instance()->LoadedSaveTime() >= *paying;
}

}  // namespace

std::string Make(const Reward& reward) {
    if (reward.amount <= 0) return {};
    AdoptSharedPayingStamp();
    const Keys& keys = KeysOf(reward.kind);
    std::string id = NewPromiseId();
    Prefs().SetInt(keys.owed, reward.amount);
    Prefs().SetString(keys.id, id);
    if (keys.subject) Prefs().SetString(keys.subject, reward.subject);
    Prefs().DeleteKey(keys.paying);
    Prefs().Flush();
    DropPaidIdsOfForgottenPromises();
    return id;
}

void Keep(Kind kind, const std::function<void()>& pay) {
    const Keys& keys = KeysOf(kind);
    if (!Prefs().HasKey(keys.owed)) return pay();
    if (!Prefs().HasKey(keys.id)) Prefs().SetString(keys.id, NewPromiseId());
    const std::string id = Prefs().GetString(keys.id);
    Prefs().DeleteKey(keys.paying);
    pay();
    // What paying keeps in the preferences, such as the balloon's rest, reaches the disk before the save that pays.
    Prefs().Flush();
    PaidIds().push_back(id);
    PlayerManager::Instance()->SavePlayerOnExit();  // At once, not at the end of the frame.
    Forget(kind);
}

void Forget(Kind kind) {
    const Keys& keys = KeysOf(kind);
    if (!Prefs().HasKey(keys.owed) && !Prefs().HasKey(keys.id) && !Prefs().HasKey(keys.paying)) return;
    Prefs().DeleteKey(keys.owed);
    Prefs().DeleteKey(keys.id);
    Prefs().DeleteKey(keys.paying);
    if (keys.subject) Prefs().DeleteKey(keys.subject);
    Prefs().Flush();
    DropPaidIdsOfForgottenPromises();
}

void Forget(Kind kind, const std::string& id) {
    if (!id.empty() && Prefs().GetString(KeysOf(kind).id) == id) Forget(kind);
}

std::string Subject(Kind kind) {
    const Keys& keys = KeysOf(kind);
    return keys.subject ? Prefs().GetString(keys.subject) : std::string();
}

void AdoptOlderPromises() {
    AdoptSharedPayingStamp();
    for (std::size_t index = 0; index < kKeys.size(); ++index) {
        const Keys& keys = kKeys[index];
        if (!Prefs().HasKey(keys.owed) || Prefs().HasKey(keys.id)) continue;
        if (IsOlderPromisePaid(keys)) {
            engine::log::Info("Paid by the save that this run began with, for a video under an older version: {}",
                              keys.name);
            Forget(static_cast<Kind>(index));
            continue;
        }
        engine::log::Info("Still owed for a video under an older version: {}", keys.name);
        Prefs().SetString(keys.id, NewPromiseId());
        Prefs().DeleteKey(keys.paying);
        Prefs().Flush();
    }
}

void KeepLeftOver(Kind kind, const std::function<void(int)>& pay) {
    AdoptOlderPromises();
    const Keys& keys = KeysOf(kind);
    if (!Prefs().HasKey(keys.owed)) return;
    const int amount = Prefs().GetInt(keys.owed);
    if (amount <= 0 || IsPaid(Prefs().GetString(keys.id))) return Forget(kind);
    engine::log::Info("Paying {} {} for a video whose answer could not pay it", amount, keys.name);
    Keep(kind, [&] { pay(amount); });
}

}  // namespace video_reward_promise
