#include <nlohmann/json.hpp>

#include "foundation/boot/initialization_manager.h"
#include "platform/desktop/desktop_files.h"
#include "progression/catalogs/ad_coins_manager.h"
#include "progression/catalogs/item_catalogs.h"
#include "progression/rewards/reward_keys.h"
#include "screens/ads/flying_ad_pause.h"
#include "screens/rewards/popup_get_coin_controller.h"
#include "shop_test.h"
#include "ui/popups/find_popup.h"

namespace {

struct PayingAction {
    const char* name;
    std::vector<std::string> taps;      // The last one pays.
    std::map<std::string, int> change;  // To the player's goods.
    bool playsVideo = false;
    int claimedTasks = 0;
    int spinsDone = 0;
    int refills = 0;  // Of the machine.
};

void PrintTo(const PayingAction& action, std::ostream* out) {
    *out << action.name;
}

// Every drawn prize is seven gems here, so that a second payment shows.
const PayingAction kActions[]{
    {"GemPack", {"StoreButton", "gemstiny/Buy", "DeviceSheets/Buy"}, {{"gems", 20}}},
    {"CoinPack", {"StoreButton", "coins10/Buy", "PopupBuyCoins/Buy"}, {{"gems", -10}, {"coins", 300}}},
    {"StarterPack", {"StarterPack", "PopupStarterPack/Buy", "DeviceSheets/Buy"}, {{"gems", 150}, {"coins", 3000}}},
    {"FreeHat", {"HatsButton", "HAT_001/Select", "TakeFree"}, {{"hats", 1}}},
    {"CoinHat",
     {"HatsButton", "HAT_002/Select", "Offer/Buy", "PopupConfirmBuyHat/Buy"},
     {{"hats", 1}, {"coins", -150}}},
    {"MoneyHat", {"HatsButton", "Page2", "HAT_017/Select", "BuyWithMoney", "DeviceSheets/Buy"}, {{"hats", 1}}},
    {"GemGacha", {"HatsButton", "GachaPage", "SpinForGems"}, {{"hats", 1}, {"gems", -30}}},
    {"TicketGacha", {"HatsButton", "GachaPage", "SpinForTickets"}, {{"hats", 1}, {"tickets", -5}}},
    {"Wheel", {"SpinButton", "Spin"}, {{"gems", 7}}},
    {"VideoWheel", {"SpinButton", "SpinForVideo"}, {{"gems", 7}}, true, 0, 1},
    {"FreeChest", {"ChestButton", "OpenFree"}, {{"gems", 7}}},
    {"PremiumChest", {"ChestButton", "OpenForVideo"}, {{"gems", 7}}, true},
    {"Balloon", {"FlyingOffer", "PopupConfirmAdWatch/WatchAd"}, {}, true},
    {"Task", {"TasksButton", "TASK_02/Claim"}, {{"gems", 7}}},
    {"AllTasks", {"TasksButton", "ClaimAll"}, {{"gems", 7}}, false, 3},
};

const PayingAction kVideoRefill{"VideoRefill", {"RefillButton", "PopupResetMachine/WatchAd"}, {}, true, 0, 0, 1};

// Every rewarded video but the coin popup's bonus, whose test grabs a coin first. The full slots' offer plays the
// balloon's.
std::vector<PayingAction> Videos() {
    std::vector<PayingAction> videos{kVideoRefill};
    for (const PayingAction& action : kActions)
        if (action.playsVideo) videos.push_back(action);
    return videos;
}

const PayingAction& Named(std::string_view name) {
    return *std::ranges::find(kActions, name, [](const PayingAction& action) { return std::string_view(action.name); });
}

void MakePrizesSevenGems(engine::Json& data) {
    for (auto& group : data) {
        if (!group.is_object() || !group.contains("Reward")) continue;
        for (auto& row : group["Reward"]) {
            const std::string pool = row["rewardId"];
            const auto has = [&](const char* word) { return pool.find(word) != std::string::npos; };
            if (has("SPIN") || has("CHEST") || has("TASK"))
                row.update({{"type", "GEMS"}, {"itemId", "GEM_01"}, {"quantity", 7}});
        }
    }
}

// A kill comes in the second between a video's end and its answer, or just after the answer has paid.
enum class Interruption { DoubleTap, BackKey, Restart, Kill, KillAfterTheAnswer };

class PayingTest : public ShopTest {
protected:
    // Launches with what the action needs, and goes up to its paying button. Returns the goods that paying leaves.
    std::map<std::string, int> StartBefore(const PayingAction& action) {
        StartWith(Regular()
                      .Data(MakePrizesSevenGems)
                      .Record(WithTickets(12))
                      .Record(WithTasks(3, action.claimedTasks))
                      .Record([spins = action.spinsDone](PlayerData& player) {
                          player.dailySpinsDoneToday = spins;
                          player.timeToResetDailySpin = player.timeToResetDailyTasks;
                          player.limitedOfferTime = platform::Clock().Now().AddDays(-1);
                      }));
        auto expected = Goods();
        for (const auto& [kind, amount] : action.change) expected[kind] += amount;
        if (action.taps.front() == "FlyingOffer") {
            WaitUntil([] { return CanTap("FlyingOffer"); }, 30);
            expected["coins"] += AdCoinsManager::Instance()->GetCoinsForFlyingAd();
        }
        for (std::size_t step = 0; step + 1 < action.taps.size(); ++step) Tap(action.taps[step]);
        WaitUntil([pay = action.taps.back()] { return CanTap(pay); });
        return expected;
    }
};

class InterruptionTest : public PayingTest,
                         public testing::WithParamInterface<std::tuple<PayingAction, Interruption>> {};

TEST_P(InterruptionTest, PaysExactlyOnce) {
    const auto& [action, interruption] = GetParam();
    const auto expected = StartBefore(action);
    const int refills = PlayerManager::Instance()->GetCurrentMachineResets();
    const Vec2 payButton = drive::Harness::FindControl(action.taps.back())->rect.Centre();
    game->Tap(payButton);
    if (interruption == Interruption::DoubleTap) game->Tap(payButton);
    if (action.playsVideo) Step(platform::StandInAds::kAdSeconds + (interruption == Interruption::Kill ? 0.3 : 0.5));

    switch (interruption) {
        case Interruption::DoubleTap:
            if (action.playsVideo) game->Tap(payButton);
            break;
        case Interruption::BackKey:
            game->Back();
            break;
        case Interruption::Restart:
            if (action.playsVideo) Step(1);
            Restart();
            break;
        case Interruption::KillAfterTheAnswer:
            Step(1);
            [[fallthrough]];
        case Interruption::Kill:
            RelaunchAfterAKill();
            EnterMachine();
    }
    Step(12);
    BackTo();
    EXPECT_THAT(OpenPopups(), testing::IsEmpty()) << "nothing jams";
    EXPECT_EQ(Goods(), expected);
    EXPECT_EQ(PlayerManager::Instance()->GetCurrentMachineResets(), refills + action.refills);
    EXPECT_NE(platform::Prefs().GetString("LastEggToOpen"), "DailySpin");

    Restart();
    EXPECT_EQ(Goods(), expected) << "after a restart";
    EXPECT_EQ(PlayerManager::Instance()->GetCurrentMachineResets(), refills + action.refills);
}

std::string NameOf(const testing::TestParamInfo<InterruptionTest::ParamType>& info) {
    constexpr const char* kInterruptions[]{"_DoubleTap", "_BackKey", "_Restart", "_Kill", "_KillAfterTheAnswer"};
    return std::get<0>(info.param).name + std::string(kInterruptions[static_cast<int>(std::get<1>(info.param))]);
}

// The coin popup's bonus, after a coin of 40 has been grabbed: the bonus doubles it twice over.
const PayingAction kCoinBonus{"CoinBonus", {"PopupGetCoin/WatchAd"}, {{"coins", 120}}, true};

// Walks the kills by the writes around a grant from outside the game: the game is killed just after each write, and
// launched again from what that write left on disk. The launch that plays on, after one closed on the splash and one
// sent to the background and killed there, or at once, pays the grant exactly once if the disk knew of it, and nothing
// otherwise, with the rest or cooldown that comes with it. So does the launch after one that was paying a grant left by
// a kill, and was killed in its turn.
class KillWalkTest : public PayingTest {
protected:
    // What a video's reward leaves beside the goods.
    static std::map<std::string, int> Rests() {
        PlayerManager& player = *PlayerManager::Instance();
        const engine::DateTime now = platform::Clock().Now();
        return {{"balloon rests", flying_ad_pause::IsOn()},
                {"refill cools down", player.GetAdMachineCooldown(player.GetCurrentMachine()) > now},
                {"premium chest cools down", player.GetDailyPremiumChestTimer() > now},
                {"spins today", Player().dailySpinsDoneToday},
                {"refills", player.GetCurrentMachineResets()}};
    }

    struct Outcome {
        std::map<std::string, int> goods, rests;
        bool operator==(const Outcome&) const = default;
        friend void PrintTo(const Outcome& outcome, std::ostream* out) {
            *out << testing::PrintToString(outcome.goods) << " " << testing::PrintToString(outcome.rests);
        }
    };

    Outcome PlayOn() {
        Step(12);
        BackTo();
        return {Goods(), Rests()};
    }

    // The disk states from `earned` on know of the grant.
    void WalkTheKills(const std::vector<DiskState>& states, std::ptrdiff_t earned, const Outcome& unpaid,
                      const Outcome& paid) {
        ASSERT_LT(earned, std::ssize(states)) << "the grant never reached the disk";
        for (int killedAt = 0; killedAt < std::ssize(states); ++killedAt) {
            for (const bool closedOnTheSplash : {false, true}) {
                SCOPED_TRACE(testing::Message() << "killed after write " << killedAt << " of " << states.size()
                                                << (closedOnTheSplash ? ", then closed on the splash" : ""));
                RelaunchAfterAKill(states[killedAt]);
                if (closedOnTheSplash) {
                    Step(0.5);
                    Relaunch();
                    Step(0.5);
                    game->Pause();
                    RelaunchAfterAKill();
                }
                EnterMachine();
                EXPECT_EQ(PlayOn(), killedAt >= earned ? paid : unpaid);
                EXPECT_THAT(OpenPopups(), testing::IsEmpty()) << "nothing jams";
            }
        }

        // The launch that pays what the disk promised can itself be killed after any of its writes.
        RelaunchAfterAKill(states[earned]);
        DiskHistory paying;
        paying.Start();
        EnterMachine();
        EXPECT_EQ(PlayOn(), paid);
        paying.Stop();
        const std::vector<DiskState> payingStates = paying.States();
        for (int killedAt = 0; killedAt < std::ssize(payingStates); ++killedAt) {
            SCOPED_TRACE(testing::Message()
                         << "the paying launch killed after write " << killedAt << " of " << payingStates.size());
            RelaunchAfterAKill(payingStates[killedAt]);
            EnterMachine();
            EXPECT_EQ(PlayOn(), paid);
        }
    }

    // Saves what the launch has come to, so that the walk begins from the disk as the player sees it.
    Outcome SettleBeforeTheGrant() {
        PlayerManager::Instance()->SavePlayerOnExit();
        platform::Prefs().Flush();
        return {Goods(), Rests()};
    }

    static std::ptrdiff_t FirstHolding(const std::vector<DiskState>& states, std::string_view prefsText) {
        return std::ranges::find_if(states,
                                    [&](const DiskState& disk) {
                                        return disk.contains("prefs.json") &&
                                               disk.at("prefs.json").find(prefsText) != std::string::npos;
                                    }) -
               states.begin();
    }
};

// From the tap on the video's button until its answer has long been saved.
class KillPointsTest : public KillWalkTest, public testing::WithParamInterface<PayingAction> {
protected:
    void StartBeforeTheCoinBonus() {
        StartWith(Regular().Coins(0));
        Step(60);  // The bonus is offered a while after the start.
        platform::Prefs().SetInt(reward_keys::kGotCoin, 1);
        FindPopup<PopupGetCoinController>()->Init(Coin(*CoinManager::Instance()->GetOneById("COIN_01"), 40), true, true,
                                                  true, true);
        WaitUntil([] { return CanTap("PopupGetCoin/WatchAd"); });
    }
};

TEST_P(KillPointsTest, EveryWriteAroundTheAnswerLeavesTheRewardToBePaidOnce) {
    const PayingAction& action = GetParam();
    std::map<std::string, int> paidGoods;
    if (action.name == kCoinBonus.name) {
        StartBeforeTheCoinBonus();
        paidGoods = Goods();
        paidGoods["coins"] = 120;
    } else {
        paidGoods = StartBefore(action);
    }
    const Outcome unpaid = SettleBeforeTheGrant();

    DiskHistory history;
    history.Start();
    Tap(action.taps.back());
    Step(platform::StandInAds::kAdSeconds + 2);
    const Outcome paid = PlayOn();
    history.Stop();
    ASSERT_EQ(paid.goods, paidGoods);
    ASSERT_NE(paid, unpaid);

    const std::vector<DiskState> states = history.States();
    WalkTheKills(states, FirstHolding(states, "Owed\""), unpaid, paid);
}

INSTANTIATE_TEST_SUITE_P(Videos, KillPointsTest, testing::ValuesIn([] {
                             auto videos = Videos();
                             videos.push_back(kCoinBonus);
                             return videos;
                         }()),
                         [](const auto& info) { return std::string(info.param.name); });

const std::vector<PayingAction> kPurchases{Named("GemPack"), Named("StarterPack"), Named("MoneyHat")};

// From the tap on the store sheet's Buy until the store has long been told that the purchase is granted.
class PurchaseKillPointsTest : public KillWalkTest, public testing::WithParamInterface<PayingAction> {};

TEST_P(PurchaseKillPointsTest, EveryWriteAroundAPurchaseLeavesItsGoodsToBeGrantedOnce) {
    const PayingAction& action = GetParam();
    const auto paidGoods = StartBefore(action);
    const Outcome unpaid = SettleBeforeTheGrant();

    DiskHistory history;
    history.Start();
    Tap(action.taps.back());
    const Outcome paid = PlayOn();
    history.Stop();
    ASSERT_EQ(paid.goods, paidGoods);
    constexpr char kTransaction[] = "test-1";  // The stand-in store's first sale.
    EXPECT_FALSE(Store().MayDeliverAgain(kTransaction)) << "the store was told";

    const std::vector<DiskState> states = history.States();
    WalkTheKills(states, FirstHolding(states, kTransaction), unpaid, paid);
    EXPECT_THAT(Player().transactionsGranted, testing::IsEmpty()) << "what the store has forgotten is dropped";
}

INSTANTIATE_TEST_SUITE_P(Store, PurchaseKillPointsTest, testing::ValuesIn(kPurchases),
                         [](const auto& info) { return std::string(info.param.name); });

// A transaction that the store delivers again is granted only if the record does not name it, and the record names only
// those that the store may still deliver.
TEST_F(KillWalkTest, TheRecordNamesOnlyTheTransactionsThatTheStoreMayDeliverAgain) {
    // Older versions marked the last transaction granted in the preferences, after the save that held its goods.
    for (const bool markedByAnOlderVersion : {false, true}) {
        SCOPED_TRACE(markedByAnOlderVersion ? "marked by an older version" : "named by the record");
        StartWith(Regular());
        const std::string waiting = Store().Charge("com.brasswick.tumbletta.gemstiny");
        if (markedByAnOlderVersion) {
            platform::Prefs().SetString("LastGrantedTransaction", waiting);
        } else {
            Player().transactionsGranted = {waiting, "test-forgotten"};
        }
        PlayerManager::Instance()->SavePlayerOnExit();
        platform::Prefs().Flush();
        const int gems = Gems();

        RelaunchAfterAKill();
        EnterMachine();
        PlayOn();
        EXPECT_EQ(Gems(), gems) << "a transaction granted before is not granted again";
        EXPECT_FALSE(Store().MayDeliverAgain(waiting));
        const PlayerData::Ids stillDeliverable{waiting};
        EXPECT_EQ(Player().transactionsGranted, markedByAnOlderVersion ? PlayerData::Ids{} : stillDeliverable)
            << "one that the store forgot is dropped";

        Tap("StoreButton");
        Tap("gemstiny/Buy");
        Tap("DeviceSheets/Buy");
        PlayOn();
        EXPECT_EQ(Gems(), gems + 20);
        EXPECT_THAT(Player().transactionsGranted, testing::ElementsAre(testing::Not(waiting))) << "only the new sale";
        EXPECT_FALSE(platform::Prefs().HasKey("LastGrantedTransaction"));
    }
}

// The store is told only once a save holds the goods: on a full disk it keeps the purchase, and delivers it again.
TEST_F(KillWalkTest, APurchaseWhoseSaveFailsStaysWithTheStore) {
    StartWith(Regular());
    const std::string transaction = Store().Charge("com.brasswick.tumbletta.gemstiny");
    const int gems = Gems();
    Relaunch();
    platform::DesktopFiles& files = platform::Get<platform::DesktopFiles>();
    files.diskFull = true;
    EnterMachine();
    PlayOn();
    EXPECT_THAT(errors.Take(), testing::Contains(testing::HasSubstr("not saved")));
    EXPECT_EQ(Gems(), gems + 20);
    EXPECT_TRUE(Store().MayDeliverAgain(transaction));

    files.diskFull = false;
    Restart();
    PlayOn();
    EXPECT_EQ(Gems(), gems + 20);
    EXPECT_FALSE(Store().MayDeliverAgain(transaction));
}

// The wall closes, and credits its gems a moment later.
TEST_F(KillWalkTest, EveryWriteAroundAnOfferWallCreditLeavesItToBePaidOnce) {
    StartWith(Regular());
    Tap("StoreButton");
    Tap("OfferWall");
    Tap("DeviceSheets/Close");
    BackTo("PopupStore");
    auto paidGoods = Goods();
    paidGoods["gems"] += platform::StandInAds::kOfferGems;
    const Outcome unpaid = SettleBeforeTheGrant();

    DiskHistory history;
    history.Start();
    const std::ptrdiff_t credited = std::ssize(history.States());
    platform::Ads().onOfferWallCredited.Raise(platform::StandInAds::kOfferGems);
    // The wall takes the credit as delivered now: a kill at this moment leaves the disk as it is.
    const DiskState told = DiskHistory::Read(dataFolder.Path());
    const std::ptrdiff_t toldAt = std::ssize(history.States());
    const Outcome paid = PlayOn();
    history.Stop();
    ASSERT_EQ(paid.goods, paidGoods);

    std::vector<DiskState> states = history.States();
    states.insert(states.begin() + toldAt, told);
    WalkTheKills(states, credited, unpaid, paid);
    EXPECT_THAT(Player().offerWallCreditsPaid, testing::IsEmpty()) << "a credit that is paid and forgotten is dropped";
}

// A video reward that an older version promised: a stamp of paying beside it says whether the save made at the same
// time holds its payment.
struct OlderPromise {
    const char* name;
    const char* owed;
    const char* paying;
    int amount;
    std::map<std::string, int> change;
};

void PrintTo(const OlderPromise& promise, std::ostream* out) {
    *out << promise.name;
}

const OlderPromise kOlderPromises[]{
    {"Coins", "VideoCoinsOwed", "VideoCoinsPaying", 40, {{"coins", 40}}},
    {"Spin", "VideoSpinsOwed", "VideoSpinsPaying", 1, {{"gems", 7}}},
    {"PremiumChest", "VideoChestsOwed", "VideoChestsPaying", 1, {{"gems", 7}}},
    {"Refill", "VideoResetsOwed", "VideoResetsPaying", 1, {}},
    {"Balloon", "VideoBalloonCoinsOwed", "VideoBalloonCoinsPaying", 40, {{"coins", 40}}},
};

class OlderPromiseKillPointsTest : public KillWalkTest, public testing::WithParamInterface<OlderPromise> {};

// The first launch of this version judges the promise on the save that it loads; a later save, such as that of a launch
// quit on the splash, must not judge it again.
TEST_P(OlderPromiseKillPointsTest, TheFirstLaunchJudgesItOnceHoweverThatLaunchEnds) {
    const OlderPromise& promise = GetParam();
    for (const double stampAfterTheSave : {-1, 1}) {
        SCOPED_TRACE(testing::Message() << "stamped " << stampAfterTheSave << " s after the save");
        StartWith(Regular().Data(MakePrizesSevenGems).Record([](PlayerData& player) {
            player.dailySpinsDoneToday = 1;
            player.timeToResetDailySpin = platform::Clock().Now().AddDays(1);
        }));
        const Outcome before = SettleBeforeTheGrant();
        platform::Prefs().SetInt(promise.owed, promise.amount);
        platform::Prefs().SetString(promise.paying, Player().LastSavedTime.AddSeconds(stampAfterTheSave).ToIso());
        platform::Prefs().Flush();
        const std::vector<DiskState> firstLaunch{DiskHistory::Read(dataFolder.Path())};

        RelaunchAfterAKill(firstLaunch.front());
        EnterMachine();
        const Outcome paid = PlayOn();
        auto paidGoods = before.goods;
        if (stampAfterTheSave > 0)
            for (const auto& [kind, amount] : promise.change) paidGoods[kind] += amount;
        ASSERT_EQ(paid.goods, paidGoods);
        ASSERT_EQ(paid.rests.at("refills"),
                  before.rests.at("refills") + (stampAfterTheSave > 0 && promise.change.empty()));

        WalkTheKills(firstLaunch, 0, before, paid);
        for (const double secondsIn : {0.5, 3.0}) {
            SCOPED_TRACE(testing::Message() << "sent to the background " << secondsIn << " s into the first launch");
            RelaunchAfterAKill(firstLaunch.front());
            Step(secondsIn);
            game->Pause();
            RelaunchAfterAKill();
            EnterMachine();
            EXPECT_EQ(PlayOn(), paid);
        }

        // Quit while the boot still runs, with the record loaded: the save of the quit is newer than every stamp.
        SCOPED_TRACE("quit as soon as the first launch has loaded the record");
        RelaunchAfterAKill(firstLaunch.front());
        WaitUntil([] { return PlayerManager::Instance()->IsReady(); });
        ASSERT_FALSE(InitializationManager::Instance()->IsReady());
        Relaunch();
        EnterMachine();
        EXPECT_EQ(PlayOn(), paid);
    }
}

INSTANTIATE_TEST_SUITE_P(Videos, OlderPromiseKillPointsTest, testing::ValuesIn(kOlderPromises),
                         [](const auto& info) { return std::string(info.param.name); });

class OldSavePromiseTest : public ShopTest {};

// Saves from before each kind kept a stamp of its own stamped every kind's payment under the coins' key. A kill left a
// spin, chest or refill promise with that stamp from before or after the save that held the payment.
TEST_F(OldSavePromiseTest, TheCoinsStampOfAnOldSaveHoldsThePaymentOfTheKindThatWasOwed) {
    const std::pair<const char*, PayingAction> promises[]{{"VideoSpinsOwed", Named("VideoWheel")},
                                                          {"VideoChestsOwed", Named("PremiumChest")},
                                                          {"VideoResetsOwed", kVideoRefill}};
    for (const auto& [owed, action] : promises) {
        for (const double stampAfterTheSave : {-1, 1}) {
            SCOPED_TRACE(testing::Message() << owed << " stamped " << stampAfterTheSave);
            StartWith(Regular().Data(MakePrizesSevenGems).Record([](PlayerData& player) {
                player.dailySpinsDoneToday = 1;
                player.timeToResetDailySpin = platform::Clock().Now().AddDays(1);
            }));
            const int refills = PlayerManager::Instance()->GetCurrentMachineResets();
            auto expected = Goods();
            const bool paid = stampAfterTheSave > 0;
            if (paid)
                for (const auto& [kind, amount] : action.change) expected[kind] += amount;
            PlayerManager::Instance()->SavePlayerOnExit();
            platform::Prefs().SetInt(owed, 1);
            platform::Prefs().SetString("VideoCoinsPaying",
                                        Player().LastSavedTime.AddSeconds(stampAfterTheSave).ToIso());
            platform::Prefs().Flush();

            RelaunchAfterAKill();
            EnterMachine();
            Step(12);
            BackTo();
            EXPECT_EQ(Goods(), expected);
            EXPECT_EQ(PlayerManager::Instance()->GetCurrentMachineResets(), refills + (paid ? action.refills : 0));
            EXPECT_FALSE(platform::Prefs().HasKey(owed));
            EXPECT_FALSE(platform::Prefs().HasKey("VideoCoinsPaying"));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shop, InterruptionTest,
                         testing::Combine(testing::ValuesIn(kActions),
                                          testing::Values(Interruption::DoubleTap, Interruption::BackKey,
                                                          Interruption::Restart)),
                         NameOf);
INSTANTIATE_TEST_SUITE_P(Videos, InterruptionTest,
                         testing::Combine(testing::ValuesIn(Videos()),
                                          testing::Values(Interruption::Kill, Interruption::KillAfterTheAnswer)),
                         NameOf);
// The refill popup's Watch ad stays on screen through the second between the video's end and its answer.
INSTANTIATE_TEST_SUITE_P(Refill, InterruptionTest,
                         testing::Combine(testing::Values(kVideoRefill),
                                          testing::Values(Interruption::DoubleTap, Interruption::BackKey,
                                                          Interruption::Restart)),
                         NameOf);

}  // namespace
