#include <gmock/gmock.h>

#include "platform/preferences.h"
#include "play/cheats/cheats_test.h"
#include "support/disk_history.h"

namespace {

constexpr const char* kClaim = "/api/claimV2/";
constexpr const char* kGift = R"({"game":"Tumbletta","reply":"Enjoy!","bundles":[{"reward_type":"COINS","quantity":50},
    {"reward_type":"GEMS","quantity":10},{"reward_type":"AgeGate","quantity":40}]})";
constexpr const char* kGranted = "Enjoy!";
constexpr const char* kUsed = "u.u";

class CodeKillPointsTest : public CheatsTest {
protected:
    struct Goods {
        int coins = 0, gems = 0;
        bool operator==(const Goods&) const = default;
        friend void PrintTo(const Goods& goods, std::ostream* out) {
            *out << goods.coins << " coins, " << goods.gems << " gems";
        }
    };

    static Goods Held() { return {Player().coins, Player().premiumCurrency}; }
    // Not among the goods: set twice, it does no harm, so it may reach the disk before the code is used.
    static int Age() { return platform::Prefs().GetInt("PlayerAge"); }

    // Types the code, and answers what the field said of it.
    std::string RedeemGift() {
        OpenCodeField();
        Redeem("gift");
        WaitUntil([] { return TextAt("Code/Text") != "gift"; });
        Step(2);  // Until the answer's writes are done.
        return TextAt("Code/Text");
    }
};

// Walks the kills by the writes: the game is killed just after each write, from the tap that sends the code until its
// answer has been saved, and launched again from what that write left on disk: into play at once, or after a launch
// closed on the splash, or after one sent to the background there and killed. Each launch that plays holds the code
// used and its gift paid, and answers the code again with "u.u", or holds neither, and pays the gift once when the code
// is entered again.
TEST_F(CodeKillPointsTest, EveryWriteAroundACodesAnswerLeavesTheCodeUsedAndPaidOrNeither) {
    rewardsServer.Route(kClaim, kGift);
    StartWith(Connected().Coins(100).Gems(5));
    PlayerManager::Instance()->SavePlayerOnExit();
    platform::Prefs().Flush();
    const Goods unpaid = Held();
    const Goods paid{unpaid.coins + 50, unpaid.gems + 10};
    constexpr int kGiftedAge = 40;

    DiskHistory history;
    history.Start();
    ASSERT_EQ(RedeemGift(), kGranted);
    Step(12);  // Any write that follows the answer.
    history.Stop();
    ASSERT_EQ(Held(), paid);
    ASSERT_EQ(Age(), kGiftedAge);

    const std::vector<DiskState> states = history.States();
    enum class Launch { Straight, ClosedOnTheSplash, KilledOnTheSplash };
    const std::pair<Launch, const char*> launches[]{{Launch::Straight, "straight into play"},
                                                    {Launch::ClosedOnTheSplash, "after one closed on the splash"},
                                                    {Launch::KilledOnTheSplash, "after one killed on the splash"}};
    for (int killedAt = 0; killedAt < std::ssize(states); ++killedAt) {
        for (const auto& [launch, name] : launches) {
            SCOPED_TRACE(testing::Message()
                         << "killed after write " << killedAt << " of " << states.size() << ", launched " << name);
            RelaunchAfterAKill(states[killedAt]);
            if (launch != Launch::Straight) {
                Step(0.5);
                if (launch == Launch::ClosedOnTheSplash) {
                    Relaunch();
                } else {
                    game->Pause();
                    RelaunchAfterAKill();
                }
            }
            EnterMachine();
            const Goods before = Held();
            if (before == paid) EXPECT_EQ(Age(), kGiftedAge);
            const std::string answer = RedeemGift();
            EXPECT_TRUE((before == paid && answer == kUsed) || (before == unpaid && answer == kGranted))
                << testing::PrintToString(before) << ", then " << answer;
            EXPECT_EQ(Held(), paid);
            EXPECT_EQ(Age(), kGiftedAge);
        }
    }

    // The gift that a second entry paid is saved with its code.
    Restart();
    EXPECT_EQ(Held(), paid);
    EXPECT_EQ(RedeemGift(), kUsed);
    EXPECT_EQ(Held(), paid);
}

}  // namespace
