#include "framework/cheats/cheats_manager.h"
#include "platform/settings.h"
#include "play/shaken/shaken_profiles.h"
#include "play/shaken/shaken_test.h"

namespace {

class MonkeyTest : public ShakenTest {
protected:
    // The three profiles together come to 102,000 actions.
    static constexpr int kRounds = 34;
    static constexpr int kActionsARound = 1000;

    void ShakeFrom(const std::function<Profile(Dice&)>& profile) {
        ForEachRound(kRounds, [&](Dice& dice) {
            // Europe has a consent form, and the rest an age gate.
            options.now =
                dice.Any({"2027-03-01T10:00:00-06:00", "2027-10-25T23:50:00+01:00", "2027-12-20T08:00:00+09:00"});
            options.language = dice.Any({"English", "German", "Japanese", "Thai"});
            Launch(profile(dice));
            Shake(kActionsARound);
            RequirePlayable();
        });
    }
};

TEST_F(MonkeyTest, ANewGameHolds) {
    ShakeFrom([](Dice&) { return Profile(); });
}

TEST_F(MonkeyTest, AGameInItsMiddleHolds) {
    ShakeFrom([](Dice& dice) { return dice.OneIn(4) ? MiddleProfile() : OnTheBrinkProfile(dice); });
}

TEST_F(MonkeyTest, AFinishedGameHolds) {
    ShakeFrom([](Dice&) { return FinishedProfile(); });
}

// Some of the tools answer at the error level, so only an exception that escapes is a failure here.
TEST_F(MonkeyTest, TheTestersToolsHold) {
    using OrvelFramework::Cheats::CheatsManager;
    constexpr int kVisits = 10;
    errorsAreExpected = true;
    ForEachRound(kRounds, [this](Dice&) {
        StartWith(MiddleProfile());
        CheatsManager::OfRoot().AddCheatUses(platform::Settings().Get("cheats.snapshotUnlockKey"));
        for (int visit = 0; visit < kVisits; ++visit) {
            CheatsManager::OfRoot().OpenCheatsMenu();
            Shake(kActionsARound / kVisits);
            RequirePlayable();
        }
    });
}

}  // namespace
