#include "services/ads/video_reward_promise.h"

#include "engine/core/log.h"
#include "foundation/player/player_manager.h"
#include "platform/clock.h"
#include "platform/preferences.h"

using platform::Prefs;

namespace video_reward_promise {
namespace {

constexpr char kCoinsKey[] = "VideoCoinsOwed";
// Set just before the coins are granted: a save made at this moment or later holds them.
constexpr char kPayingKey[] = "VideoCoinsPaying";

}  // namespace

void Make(int coins) {
    if (coins <= 0) return;
    Prefs().SetInt(kCoinsKey, coins);
    Prefs().DeleteKey(kPayingKey);
    Prefs().Flush();
}

void Keep(const std::function<void()>& pay) {
    const bool promised = Prefs().HasKey(kCoinsKey);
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
    if (!Prefs().HasKey(kCoinsKey) && !Prefs().HasKey(kPayingKey)) return;
    Prefs().DeleteKey(kCoinsKey);
    Prefs().DeleteKey(kPayingKey);
    Prefs().Flush();
}

void KeepLeftOver() {
    const int coins = Prefs().GetInt(kCoinsKey);
    if (coins <= 0) return Forget();
    const auto paying = engine::DateTime::Parse(Prefs().GetString(kPayingKey));
    if (paying && PlayerManager::Instance()->LoadedSaveTime() >= *paying) return Forget();
    engine::log::Info("Paying {} coins for a video that ended as the game was stopped", coins);
    Keep([coins] { PlayerManager::Instance()->GiveCoins(coins); });
}

}  // namespace video_reward_promise
