/*
 * Starts the game's managers in a test runtime from many states of save file, preferences, clock
 * and game data, and checks what a start makes of them. A test sets the device up first, then
 * calls Boot, BootWith or Launch, and reads the result from the player, the files and the log.
 * Files and preferences outlive a start, so two starts in one test show what was really saved.
 * Quitting can write the save too, so a test that plants its own file quits before it writes.
 */
#include "platform/desktop/stand_in_ads.h"
#include "services/purchases/iap_controller.h"
#include "support/managers_test.h"

using namespace testing;

namespace {

using BootTest = ManagersTest;

// A singleton of the test's own, so that it can be destroyed and placed by hand without touching a
// manager of the game.
struct Keeper : Singleton<Keeper> {};

TEST_F(BootTest, ASingletonIsFoundOrMadeAndNeverComesBack) {
    runtime.emplace(1);
    const auto made = Keeper::Instance();
    EXPECT_THAT(made->GetNode().Name(), AllOf(StartsWith("(singleton) "), EndsWith("Keeper")));
    made->GetNode().Destroy();
    Step();
    // After the first instance is destroyed, even one placed by hand is not found: Instance()
    // stays empty for as long as this runtime lives.
    engine::scenes::ActiveTop().AddChild("Another").Add<Keeper>();
    EXPECT_FALSE(Keeper::Instance());

    // A new runtime starts afresh, so Instance() answers again, and it finds the placed component
    // instead of making a second one.
    runtime.emplace(1);
    Keeper& placed = engine::scenes::ActiveTop().AddChild("Placed").Add<Keeper>();
    EXPECT_EQ(Keeper::Instance().Get(), &placed);
}

TEST_F(BootTest, ACleanStartGivesANewPlayerTheFirstCoinsSlotHatAndTasks) {
    Boot();
    EXPECT_EQ(Player().GetCoins(), 50);
    EXPECT_EQ(Player().GetFreeSlotsAmount(), 1);
    // The record lists three slots although one is free, because locked slots have entries too.
    EXPECT_THAT(Player().player.elementsInSlot, SizeIs(3));
    EXPECT_THAT(Player().GetOwnedHats(), ElementsAre("HAT_000"));
    EXPECT_THAT(Player().GetDailyTasksAssigned(), SizeIs(4));
    // The tasks run out at the next local midnight, here the one after the morning of 1 March.
    EXPECT_EQ(Player().GetTimeToResetDailyTask().ToIso(), "2027-03-02T00:00:00-06:00");
}

TEST_F(BootTest, AnUnfinishedTutorialStartsOverWithItsCoins) {
    Boot();
    Player().SetTutorialStep(3);
    // Leaves 40 coins, so the 50 seen after the next start must come from the tutorial starting
    // over, not from the saved amount.
    Player().SpendCoins(10);
    Boot();
    EXPECT_EQ(Player().GetTutorialStep(), 0);
    EXPECT_EQ(Player().GetCoins(), 50);

    Player().SpendCoins(10);
    // The same 10 coins are spent again, but with the tutorial finished the next start keeps the
    // 40 that are left.
    Player().TutorialDone();
    Boot();
    EXPECT_EQ(Player().GetCoins(), 40);
    EXPECT_EQ(Player().GetPlayerId(), "123abc");
}

// A record that says its tutorial is unfinished, yet holds more than the tutorial gives or comes to a device that has
// seen the tutorial finished, is damaged: it plays on with the tutorial finished, kept aside as it was.
TEST_F(BootTest, ADamagedRecordWithAnUnfinishedTutorialKeepsItsProgress) {
    // The second and the last record both hold two toys, so it is not their number that counts:
    // TOY_1001 lies past the tutorial and TOY_1050 does not. One gem is enough by itself, and
    // finishedHere makes a record suspect that would otherwise simply start over.
    const struct {
        const char* what;
        std::vector<std::string> toys;
        int coins, gems;
        bool finishedHere, isKept;
    } records[]{
        {"much progress", {"TOY_1000", "TOY_1001", "TOY_1002"}, 450, 45, false, true},
        {"a toy from past the tutorial", {"TOY_1000", "TOY_1001"}, 40, 0, false, true},
        {"gems", {}, 40, 1, false, true},
        {"a device that finished the tutorial", {"TOY_1000"}, 40, 0, true, true},
        {"in the middle of the tutorial", {"TOY_1000", "TOY_1050"}, 50, 0, false, false},
    };
    // Gathered across all records, and therefore emptied just before each start that is to be
    // judged.
    std::vector<std::string> warnings;
    const engine::log::Listener listener([&](engine::log::Level level, std::string_view line) {
        if (level == engine::log::Level::Warning) warnings.emplace_back(line);
    });
    for (const auto& record : records) {
        SCOPED_TRACE(record.what);
        // The running game has to end before the files are prepared, since quitting could write
        // its own record over the planted one.
        Quit();
        device.Files().Delete(SaveFile::Path() + ".broken");
        platform::Prefs().DeleteAll();
        platform::Prefs().SetInt("TutorialCoins", 1);
        if (record.finishedHere) platform::Prefs().SetInt("isTutorialFinished", 1);
        PlayerData saved;
        saved.tutorialStep = 3;
        saved.collectedToys = record.toys;
        saved.coins = record.coins;
        saved.premiumCurrency = record.gems;
        saved.LastSavedTime = Now();
        // The encrypted text is held on to because the copy kept aside must match it to the last
        // byte, not merely hold the same progress.
        const std::string save = SaveFile::Encrypt(saved.ToJson());
        device.Files().Write(SaveFile::Path(), save);
        warnings.clear();
        Boot();

        // An ordinary unfinished tutorial starts over: the toys are gone, nothing is kept aside
        // and no warning speaks of the tutorial.
        if (!record.isKept) {
            EXPECT_EQ(Player().GetTutorialStep(), 0);
            EXPECT_THAT(Player().GetcollectedToys(), IsEmpty());
            EXPECT_FALSE(device.Files().Exists(SaveFile::Path() + ".broken"));
            EXPECT_THAT(warnings, Not(Contains(HasSubstr("tutorial"))));
            continue;
        }
        EXPECT_TRUE(Player().IsTutorialDone());
        // The record was saved at step 3; finishing its tutorial moves it to 7, the step of a
        // finished one.
        EXPECT_EQ(Player().GetTutorialStep(), 7);
        EXPECT_EQ(Player().GetcollectedToys(), record.toys);
        EXPECT_EQ(Player().GetCoins(), record.coins);
        EXPECT_EQ(Player().GetPremiumCurrency(), record.gems);
        // A different key from the isTutorialFinished set above. The preferences were wiped, so
        // the start itself must have written this one.
        EXPECT_EQ(platform::Prefs().GetInt("TutorialFinished"), 1);
        EXPECT_EQ(device.Files().Read(SaveFile::Path() + ".broken"), save);
        EXPECT_THAT(warnings, Contains(AllOf(HasSubstr("tutorial is unfinished"), HasSubstr("kept as"))))
            << "the line that keeps the save aside says why";
        // A second start shows that the mended record was saved, and is not taken for a damaged
        // one again.
        Boot();
        EXPECT_EQ(Player().GetcollectedToys(), record.toys) << "after the next start";
    }
}

// A device that has seen the tutorial finished but has no save begins the tutorial, and the record that it begins is
// a new player's at the next start too: neither damaged nor kept aside.
TEST_F(BootTest, ATutorialBegunWithoutASaveGoesOnAtTheNextStart) {
    std::vector<std::string> warnings;
    const engine::log::Listener listener([&](engine::log::Level level, std::string_view line) {
        if (level == engine::log::Level::Warning) warnings.emplace_back(line);
    });
    // The flag stands alone here: there is no save file, so no progress could have been lost.
    platform::Prefs().SetInt("isTutorialFinished", 1);
    // The first round finds no save and makes one; the second loads that one while the tutorial is
    // still unfinished. Judged by the flag alone, the second would count as damaged and its
    // tutorial as finished.
    for (const char* start : {"the first start", "the next start"}) {
        SCOPED_TRACE(start);
        Boot();
        EXPECT_FALSE(Player().IsTutorialDone());
        EXPECT_EQ(Player().GetTutorialStep(), 0);
        EXPECT_EQ(Player().GetCoins(), 50);
        EXPECT_TRUE(device.Files().Exists(SaveFile::Path()));
    }
    EXPECT_FALSE(device.Files().Exists(SaveFile::Path() + ".broken"));
    EXPECT_THAT(warnings, Not(Contains(HasSubstr("tutorial"))));

    Player().TutorialDone();
    EXPECT_EQ(platform::Prefs().GetInt("isTutorialFinished"), 1);
}

TEST_F(BootTest, UnusableDataStopsTheGameAndLeavesTheSaveAlone) {
    BootWith();
    Quit();
    // The bytes of a good save, against which every failed start below is compared.
    const std::string save = device.Files().Read(SaveFile::Path());
    // Expects exactly one error naming the reason, a failing exit code and a boot that did not
    // become ready. The closing Quit is part of the check: a quit that saved would replace good
    // progress with a record that was not loaded.
    const auto expectStop = [&](const char* reason) {
        Step(0.5);
        EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr(reason)));
        EXPECT_NE(engine::TheApplication().exitCode, 0);
        EXPECT_FALSE(InitializationManager::Instance()->ready);
        Quit();
        EXPECT_EQ(device.Files().Read(SaveFile::Path()), save);
    };

    Launch();
    // The data is replaced after Launch and before the first step, so it is the steps in
    // expectStop that run into it.
    engine::resources::OverrideText(DAO::AssetPath(), std::nullopt);
    expectStop("missing");

    Launch();
    // The error gives the path to the bad value: the table, the index of the row and the field,
    // here a text where a number belongs.
    engine::resources::OverrideText(DAO::AssetPath(), R"({"Items":{"Egg":[{"timer":"soon"}]}})");
    expectStop("Egg: 0: timer");

    // This data can be read but lacks a parameter that the game cannot do without. The patch has
    // to be in place before Launch.
    patchData = [](Datamodel& data) {
        std::erase_if(data.Parameters.Config, [](const Config& row) { return row.key == "coins_per_ad"; });
    };
    Launch();
    expectStop("coins_per_ad");
}

TEST_F(BootTest, PlayTimeAddsUpAndNeverDecreases) {
    BootWith();
    device.Advance(100);
    Player().SavePlayerOnExit();
    const double played = Player().GetPlayTime().TotalSeconds();
    EXPECT_NEAR(played, 100, 1);

    // The device clock goes back by 5000 seconds. Counting plain differences would take the play
    // time from 100 to about -4900; it must stay exactly as it was.
    device.Clock().ShiftDeviceClock(-5000);
    Player().SavePlayerOnExit();
    EXPECT_EQ(Player().GetPlayTime().TotalSeconds(), played);
}

TEST_F(BootTest, APlayerWithTwentyToysByTheSummerOf2019IsAPremiumUser) {
    // Makes a patch that adds toys numbered from 1000 on: a count of 20 gives TOY_1000 to
    // TOY_1019.
    const auto withToys = [](int count) {
        return [count](PlayerData& record) {
            for (int toy = 1000; toy < 1000 + count; ++toy)
                record.collectedToys.push_back("TOY_" + std::to_string(toy));
        };
    };
    BootWith(withToys(20));
    EXPECT_FALSE(Player().player.premiumUser);

    // Shifts the clock by the distance between now and June 2019. The start in 2027 has not used
    // up the single check, or the next one could not succeed.
    device.Clock().ShiftDeviceClock((*engine::DateTime::Parse("2019-06-10T12:00:00-06:00") - Now()).TotalSeconds());
    BootWith(withToys(20));
    EXPECT_TRUE(Player().player.premiumUser);

    // It is asked only once on a device.
    BootWith(withToys(20));
    EXPECT_FALSE(Player().player.premiumUser);

    // With the mark removed the check is made again, so it is the 19 toys that fail and not the
    // rule of asking once.
    platform::Prefs().DeleteKey("CheckedPremiumUser");
    BootWith(withToys(19));
    EXPECT_FALSE(Player().player.premiumUser);
}

TEST_F(BootTest, OnlineMeansThatAVideoIsAvailableAndStartsTheStore) {
    std::vector<bool> heard;
    platform::Get<platform::StandInAds>().SetMode(platform::StandInAds::Mode::None);
    Launch();
    InitializationManager& boot = *InitializationManager::Instance();
    boot.OnGoingOnline.Subscribe(listener, [&](bool online) { heard.push_back(online); });
    // Without a video the boot still becomes ready; it merely reports being offline, and the store
    // is not usable.
    Step(1);
    EXPECT_TRUE(boot.ready);
    // The exchange also empties the list, so the later expectation sees nothing but what follows
    // the change of mode.
    EXPECT_THAT(std::exchange(heard, {}), AllOf(Not(IsEmpty()), Each(false)));
    EXPECT_FALSE(IAPController::Instance()->IsAbleTouse());

    platform::Get<platform::StandInAds>().SetMode(platform::StandInAds::Mode::Ready);
    boot.InitThingsWithInternet();
    Step(1);
    // Going online is announced twice, and listeners have to bear the repeat.
    EXPECT_THAT(heard, ElementsAre(true, true));
    EXPECT_TRUE(IAPController::Instance()->IsAbleTouse());
}

}  // namespace
