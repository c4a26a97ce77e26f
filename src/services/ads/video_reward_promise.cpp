#include "services/ads/video_reward_promise.h"

#include <array>
#include <string>

#include "engine/core/log.h"
#include "foundation/player/player_manager.h"
#include "platform/clock.h"
#include "platform/preferences.h"

using platform::Prefs;

namespace video_reward_promise {
namespace {

struct Keys {
    const char* owed;
    // Set just before the reward is granted: a save made at this moment or later holds it.
    const char* paying;
    const char* name;               // For the log.
    const char* subject = nullptr;  // For a kind whose reward goes to one of several things.
};

// In the order of Kind.
constexpr std::array<Keys, 5> kKeys{{
    {"VideoCoinsOwed", "VideoCoinsPaying", "coins"},
    {"VideoSpinsOwed", "VideoSpinsPaying", "daily spin"},
    {"VideoChestsOwed", "VideoChestsPaying", "premium chest"},
    {"VideoResetsOwed", "VideoResetsPaying", "machine reset", "VideoResetsMachine"},
    {"VideoBalloonCoinsOwed", "VideoBalloonCoinsPaying", "balloon coins"},
}};

const Keys& KeysOf(Kind kind) {
    return kKeys.at(static_cast<size_t>(kind));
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

}  // namespace

void Make(const Reward& reward) {
    if (reward.amount <= 0) return;
    AdoptSharedPayingStamp();
    const Keys& keys = KeysOf(reward.kind);
    Prefs().SetInt(keys.owed, reward.amount);
    if (keys.subject) Prefs().SetString(keys.subject, reward.subject);
    Prefs().DeleteKey(keys.paying);
    Prefs().Flush();
}

void Keep(Kind kind, const std::function<void()>& pay) {
    const Keys& keys = KeysOf(kind);
    const bool promised = Prefs().HasKey(keys.owed);
    if (promised) {
        Prefs().SetString(keys.paying, platform::Clock().Now().ToIso());
        Prefs().Flush();
    }
    pay();
    if (!promised) return;
    PlayerManager::Instance()->SavePlayerOnExit();  // At once, not at the end of the frame.
    Forget(kind);
}

void Forget(Kind kind) {
    const Keys& keys = KeysOf(kind);
    if (!Prefs().HasKey(keys.owed) && !Prefs().HasKey(keys.paying)) return;
    Prefs().DeleteKey(keys.owed);
    Prefs().DeleteKey(keys.paying);
    if (keys.subject) Prefs().DeleteKey(keys.subject);
    Prefs().Flush();
}

std::string Subject(Kind kind) {
    const Keys& keys = KeysOf(kind);
    return keys.subject ? Prefs().GetString(keys.subject) : std::string();
}

void KeepLeftOver(Kind kind, const std::function<void(int)>& pay) {
    AdoptSharedPayingStamp();
    const Keys& keys = KeysOf(kind);
    if (!Prefs().HasKey(keys.owed)) return;
    const int amount = Prefs().GetInt(keys.owed);
    if (amount <= 0) return Forget(kind);
    const auto paying = engine::DateTime::Parse(Prefs().GetString(keys.paying));
    if (paying && PlayerManager::Instance()->LoadedSaveTime() >= *paying) return Forget(kind);
    engine::log::Info("Paying {} {} for a video whose answer could not pay it", amount, keys.name);
    Keep(kind, [&] { pay(amount); });
}

}  // namespace video_reward_promise
