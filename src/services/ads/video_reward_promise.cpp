#include "services/ads/video_reward_promise.h"

#include <array>

#include "engine/core/log.h"
#include "foundation/player/player_manager.h"
#include "platform/clock.h"
#include "platform/preferences.h"

using platform::Prefs;

namespace video_reward_promise {
namespace {

// One key a kind, in the order of Kind; at most one holds a promise at a time.
constexpr std::array<const char*, 4> kOwedKeys{"VideoCoinsOwed", "VideoSpinsOwed", "VideoChestsOwed",
                                               "VideoResetsOwed"};
// Set just before the reward is granted: a save made at this moment or later holds it.
constexpr char kPayingKey[] = "VideoCoinsPaying";

constexpr std::array<const char*, 4> kKindNames{"coins", "daily spin", "premium chest", "machine reset"};

const char* OwedKey(Kind kind) {
    return kOwedKeys.at(static_cast<size_t>(kind));
}

bool IsPromised() {
    for (const char* key : kOwedKeys)
        if (Prefs().HasKey(key)) return true;
    return false;
}

}  // namespace

void Make(Reward reward) {
    if (reward.amount <= 0) return;
    for (const char* key : kOwedKeys) Prefs().DeleteKey(key);
    Prefs().SetInt(OwedKey(reward.kind), reward.amount);
    Prefs().DeleteKey(kPayingKey);
    Prefs().Flush();
}

void Keep(const std::function<void()>& pay) {
    const bool promised = IsPromised();
    if (promised) {
        Prefs().SetString(kPayingKey, platform::Clock().Now().ToIso());
        Prefs().Flush();
    }
    pay();
    if (!promised) return;
    PlayerManager::Instance()->SavePlayerOnExit();  // At once, not at the end of the frame.
    Forget();
}

void Forget() {
    if (!IsPromised() && !Prefs().HasKey(kPayingKey)) return;
    for (const char* key : kOwedKeys) Prefs().DeleteKey(key);
    Prefs().DeleteKey(kPayingKey);
    Prefs().Flush();
}

void KeepLeftOver(Kind kind, const std::function<void(int)>& pay) {
    const char* key = OwedKey(kind);
    if (!Prefs().HasKey(key)) return;
    const int amount = Prefs().GetInt(key);
    if (amount <= 0) return Forget();
    const auto paying = engine::DateTime::Parse(Prefs().GetString(kPayingKey));
    if (paying && PlayerManager::Instance()->LoadedSaveTime() >= *paying) return Forget();
    engine::log::Info("Paying {} {} for a video that ended as the game was stopped", amount,
                      kKindNames.at(static_cast<size_t>(kind)));
    Keep([&] { pay(amount); });
}

}  // namespace video_reward_promise
