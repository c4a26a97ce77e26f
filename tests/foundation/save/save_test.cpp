/*
 * Checks how the player's record reaches the disk and comes back: its encryption, the moment of
 * writing, migration of old saves, and the choice between save, backup, recovered file and online
 * copy. The tests plant files and preferences, start the game, then compare the player with what
 * the file holds. Saves are written after the call that asks for them, on a worker, so a test
 * steps, waits or quits before it reads the file. A save that cannot be used is set aside under
 * the name ending in ".broken".
 */
#include <thread>

#include "engine/core/strings.h"
#include "foundation/save/aes.h"
#include "platform/native_bridge.h"
#include "platform/settings.h"
#include "support/log_lines.h"
#include "support/managers_test.h"

using Common::Cryptography::AES;
using platform::Files;
using platform::Prefs;
using namespace testing;

namespace {

class SaveTest : public ManagersTest {
protected:
    // Reads the file from the disk and decrypts it without going through the player, so the tests
    // see what was written and not what is in memory. A plain or damaged file does not pass for a
    // good one here.
    static std::string SavedJson() {
        return AES::Decrypt(Files().Read(SaveFile::Path()), platform::Settings().Get("save.passPhrase"));
    }
    static int SavedCoins() { return PlayerData::FromJson(SavedJson())->coins; }

    // The tutorial is marked as done because an unfinished one may start over and replace the
    // coins a test looks for.
    static std::string RecordJson(int coins, engine::DateTime savedAt = Now()) {
        PlayerData record;
        record.tutorialDone = true;
        record.coins = coins;
        record.LastSavedTime = savedAt;
        return record.ToJson();
    }

    // Starts nothing: the tests have to plant their files before the first start.
    void SetUp() override { Prefs().SetInt("TutorialCoins", 1); }
};

TEST_F(SaveTest, TheCipherIsTheOneThatOpensslSpeaks) {
    // openssl enc -aes-256-cbc -pbkdf2 -iter 1000 -md sha1 -pass pass:secret -S <salt in hex> -iv <vector in hex> -a
    const std::string text = "hqlDLgXKkoxjxjjZ/yp5LnuqhCF34y2pwPWYzCxws4c=";
    // The letter ñ takes two bytes in UTF-8, which makes 22 bytes of text, padded to 32 and
    // written as 44 characters of base64.
    EXPECT_EQ(AES::Encrypt(R"({"coins":50,"id":"ñ"})", "secret", "saltsalt", "0123456789abcdef"), text);
    // A line break at the end, as command line tools leave one, must not get in the way.
    EXPECT_EQ(AES::Decrypt(engine::Replace(text, "+", " ") + "\n", "secret", "saltsalt", "0123456789abcdef"),
              R"({"coins":50,"id":"ñ"})");
    EXPECT_ANY_THROW(AES::Decrypt(text, "wrong", "saltsalt", "0123456789abcdef"));
}

TEST_F(SaveTest, TheFileHoldsCompactJsonOfTheRecordAsItIsAfterTheCaller) {
    BootWith();
    bool saved = false;
    // The egg and the coins change after this call and are still found in the file: the record is
    // turned into text after the caller has finished, not at the moment of asking.
    Player().SavePlayer([&] { saved = true; });
    Player().GrantEgg("EGG_001", 1);
    Player().player.coins = 77;
    Step(0.1);

    EXPECT_TRUE(saved);
    EXPECT_THAT(
        SavedJson(),
        AllOf(
            StartsWith(
                R"({"id":"","coins":77,"premiumCurrency":0,"tutorialDone":true,"tutorialStep":7,"ratedUs":false,)"
                R"("StartedPlaying":"2027-03-01T10:00:00-06:00",)"),
            HasSubstr(R"([null,{"time":"0001-01-01T00:00:00","element":"EGG_001","index":1,"appliedBoosts":[]},null])"),
            EndsWith(R"("currentPuzzle":null,"piecesIndexesPerPuzzle":{},"unseenPiecesIndexesPerPuzzle":{},)"
                     R"("videoRewardsPaid":[],"transactionsGranted":[],"offerWallCreditsPaid":[]})")));
}

TEST_F(SaveTest, ASaveOnPauseIsNotOvertakenByAnOlderOne) {
    BootWith();
    // Keeps the worker busy for 20 milliseconds, so that a save handed to it earlier is still
    // waiting when the pause comes.
    engine::worker::Post([] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); });
    Player().GrantCoins(1);
    runtime->Frame(kFrame);
    // Set directly in the record, so it takes the save on pause to bring 99 into the file. An
    // older save finishing later would put back a smaller amount.
    Player().player.coins = 99;
    runtime->SetPaused(true);
    engine::worker::WaitUntilIdle();
    EXPECT_EQ(SavedCoins(), 99);
}

TEST_F(SaveTest, AnOldPlainSaveIsEncryptedAndMigrated) {
    // An old save as plain JSON, with null where lists belong, a single slot, and the machine's
    // state at the top level of the record.
    Files().Write(SaveFile::Path(), R"({"tutorialDone":true,"coins":321,"LastSavedTime":"2019-05-01T10:00:00+02:00",
        "collectedToys":null,"ownedHats":["HAT_000","HAT_001"],"elementsInSlot":[{"element":"EGG_001","appliedBoosts":null}],
        "dailyTasks":{"GRAB_EGG":1},"currentMachineResets":4,"timeOfLastReset":"2019-05-01T16:00:00Z",
        "itemsInTheMachine":[{"positionX":1.5,"quaternionW":1.0,"itemType":"Egg","dataId":"EGG_001"}]})");
    Boot();

    const PlayerData& record = Player().player;
    // SavedCoins decrypts what it reads, so this also shows that the plain file has been replaced
    // by an encrypted one.
    EXPECT_EQ(SavedCoins(), 321);
    EXPECT_EQ(record.migrationVersion, 11);
    EXPECT_THAT(record.elementsInSlot, SizeIs(3));
    // Hats owned before the migration count as seen.
    EXPECT_EQ(record.hatsSeen, record.ownedHats);
    EXPECT_THAT(record.machinesUnlocked, ElementsAre("MACHINE_0001"));
    EXPECT_THAT(record.inGameCurrency, ElementsAre(Pair("tickets", 0)));
    // The resets and the refill time now belong to a machine; the old values move to the current
    // one, MACHINE_0001.
    EXPECT_EQ(Player().GetCurrentMachineResets(), 4);
    // The same instant in local time: 16:00 in UTC is 10:00 at six hours behind.
    EXPECT_EQ(Player().GetTimeOfLastReset().ToIso(), "2019-05-01T10:00:00-06:00");
    // A null list of toys counts as none, which makes tier 0 decide the length of the refill.
    EXPECT_EQ(Player().GetTImeToResetMachine(),
              Player().GetTimeOfLastReset().AddSeconds(
                  ResetContentTime::GetByToysAmount("MACHINE_0001", 0)->secondsForReset));
    EXPECT_EQ(Player().GetItemsInTheMachine()->at(0).position.x, 1.5f);
    EXPECT_EQ(Prefs().GetInt("TutorialFinished"), 1);
}

TEST_F(SaveTest, AnUnreadableSaveIsKeptAsideAndTheBackupAnswers) {
    // Holds 500 coins, while the readable parts of the bad saves hold 1, so the balance tells
    // which source answered.
    const std::string good = SaveFile::Encrypt(RecordJson(500));
    // In order: a save cut in half, an empty file, one under another pass phrase, an encrypted
    // null, JSON that is no record of a player, and plain JSON that breaks off.
    const std::string unreadable[] = {good.substr(0, good.size() / 2),
                                      "",
                                      AES::Encrypt(RecordJson(1), "another game"),
                                      SaveFile::Encrypt("null"),
                                      R"({"level":3})",
                                      R"({"coins":1,"LastSavedTime")"};
    for (const std::string& text : unreadable) {
        // Quitting may save, so it has to come before the bad file is written.
        Quit();
        Prefs().SetString(SaveFile::kBackupKey, good);
        Files().Write(SaveFile::Path(), text);
        Boot();

        EXPECT_EQ(Player().GetCoins(), 500) << text;
        // Answering for a bad save must not alter the backup.
        EXPECT_EQ(Prefs().GetString(SaveFile::kBackupKey), good);
        EXPECT_EQ(Files().Read(SaveFile::Path() + ".broken"), text);
        // Removed so that the next round finds its own copy and not this one.
        Files().Delete(SaveFile::Path() + ".broken");
    }

    Quit();
    Prefs().SetString(SaveFile::kBackupKey, "broken too");
    Files().Write(SaveFile::Path(), "broken");
    Boot();
    // With the save and the backup both unusable, the player begins as a new one, with 50 coins.
    EXPECT_EQ(Player().GetCoins(), 50);
}

// The backup that answers for an unreadable save may itself say that the tutorial is unfinished, on a device that has
// seen it finished. The one line that keeps the file aside tells both.
TEST_F(SaveTest, AnUnreadableSaveWhoseBackupLooksDamagedIsKeptAsideOnceForBoth) {
    PlayerData backup;
    backup.tutorialStep = 3;
    backup.collectedToys = {"TOY_1000"};
    backup.LastSavedTime = Now();
    Prefs().SetInt("isTutorialFinished", 1);
    Prefs().SetString(SaveFile::kBackupKey, SaveFile::Encrypt(backup.ToJson()));
    // Unreadable itself, so there are two reasons to keep something aside: this file, and the
    // doubtful tutorial in its backup.
    Files().Write(SaveFile::Path(), "broken");
    LogLines log;
    Boot();

    EXPECT_TRUE(Player().IsTutorialDone());
    EXPECT_EQ(Player().GetcollectedToys(), backup.collectedToys);
    // What is kept is the file as it was found, not the text of the backup that took its place.
    EXPECT_EQ(Files().Read(SaveFile::Path() + ".broken"), "broken");
    EXPECT_THAT(log.Lines(), Contains(HasSubstr("kept as")).Times(1));
    EXPECT_THAT(log.Lines(), Contains(AllOf(StartsWith("The save is unreadable, and its backup says that the tutorial "
                                                       "is unfinished, but it was finished on this device"),
                                            HasSubstr("kept as"))));
}

TEST_F(SaveTest, AFullDiskKeepsTheLastGoodSave) {
    BootWith([](PlayerData& record) { record.coins = 500; });
    // Gives the save with 500 coins time to reach the disk before the disk fills up.
    Step(1);
    device.Files().diskFull = true;
    bool saved = false;
    Player().player.coins = 600;
    Player().SavePlayer([&] { saved = true; });
    Step(0.1);
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("not saved")));
    // The callback stands for a finished save, so a failed one must not call it. The old file
    // stays whole.
    EXPECT_FALSE(saved);
    EXPECT_EQ(SavedCoins(), 500);

    device.Files().diskFull = false;
    // The 600 coins were still in memory, and with room on the disk again quitting writes them.
    Quit();
    EXPECT_EQ(SavedCoins(), 600);
}

TEST_F(SaveTest, QuittingWritesNothingBeforeTheLoadOrAfterAFullReset) {
    Files().Write(SaveFile::Path(), SaveFile::Encrypt(RecordJson(500)));
    Launch();
    // No step has run since Launch, so the record is not loaded yet. Writing it now would put an
    // empty player in place of the 500 coins.
    Quit();
    EXPECT_EQ(SavedCoins(), 500);

    Boot();
    // Changes the progress just before the reset; neither the step nor the quit that follows may
    // bring the file back.
    Player().GrantCoins(1);
    Player().DeleteDataAndQuit();
    EXPECT_TRUE(engine::TheApplication().quitRequested);
    Step();
    Quit();
    EXPECT_FALSE(Files().Exists(SaveFile::Path()));

    // Not even a recovered file brings the progress back.
    Files().Write(Files().DataPath("older"), SaveFile::Encrypt(RecordJson(500)));
    Boot();
    EXPECT_EQ(Player().GetCoins(), 50);
}

TEST_F(SaveTest, OlderFilesAreRecoveredWithoutTheBackupVouchingForThem) {
    // The backup is readable but holds 1 coin, so an answer from it would show. There is no save
    // file at all, which is a different case from an unreadable one.
    Prefs().SetString(SaveFile::kBackupKey, SaveFile::Encrypt(RecordJson(1)));
    Files().Write(Files().DataPath("a note"), "not a save");
    Files().CreateFolder(platform::Native().ExternalFilesDir());
    Files().Write(platform::Native().ExternalFilesDir() + "/profile", SaveFile::Encrypt(RecordJson(700)));
    // The preference refers to the note, which is no save. It must be passed over, and the note
    // must stay where it is.
    Prefs().SetString("playerProfile", "../a note");
    Boot();
    EXPECT_EQ(Player().GetCoins(), 700);
    EXPECT_TRUE(Files().Exists(Files().DataPath("a note")));
}

TEST_F(SaveTest, AnOlderOnlineCopyWaitsForThePlayerAndANewerOneTakesOver) {
    BootWith([](PlayerData& record) { record.coins = 500; });
    // Two errors: there is no waiting copy to accept, and the next text cannot be read as a
    // record.
    Player().ReplacePlayerDataByUser(true);
    Player().ReplacePlayerData("not a record");
    EXPECT_THAT(errors.Take(), SizeIs(2));

    // A copy a day older than the local record is held back. Saving on exit still writes the 500
    // coins.
    Player().ReplacePlayerData(RecordJson(1, Now().AddDays(-1)));
    Player().SavePlayerOnExit();
    EXPECT_EQ(SavedCoins(), 500);
    // The player's consent brings in the waiting copy, although it is the older one.
    Player().ReplacePlayerDataByUser(true);
    Step();
    EXPECT_EQ(SavedCoins(), 1);

    // A copy newer than the record in play takes over without being asked for.
    Player().ReplacePlayerData(RecordJson(2, Now().AddDays(1)));
    Step();
    EXPECT_EQ(SavedCoins(), 2);
}

// Another copy that looks damaged plays on with its tutorial finished, and says so; the local save, which is sound, is
// replaced but never kept aside as a damaged one.
TEST_F(SaveTest, AnotherCopyWithADamagedTutorialLeavesTheLocalSaveAlone) {
    std::vector<std::string> warnings;
    const engine::log::Listener listener([&](engine::log::Level level, std::string_view line) {
        if (level == engine::log::Level::Warning) warnings.emplace_back(line);
    });
    // Makes the local record a day old, so that the other copy, saved now, is the newer one and is
    // taken at once.
    BootWith([](PlayerData& record) { record.LastSavedTime = Now().AddDays(-1); });
    PlayerData other;
    // Step 3 with 400 coins is more than the tutorial gives, so this copy counts as damaged.
    other.tutorialStep = 3;
    other.coins = 400;
    other.LastSavedTime = Now();
    Player().ReplacePlayerData(other.ToJson());
    Step();

    EXPECT_TRUE(Player().IsTutorialDone());
    EXPECT_EQ(SavedCoins(), 400);
    // The local file was sound and is simply replaced. Keeping it aside would wrongly mark it as
    // the damaged one.
    EXPECT_FALSE(Files().Exists(SaveFile::Path() + ".broken"));
    EXPECT_THAT(warnings, Contains(AllOf(HasSubstr("other copy"), HasSubstr("holds more than the tutorial gives"))));
    EXPECT_THAT(warnings, Not(Contains(HasSubstr("kept as"))));
}

}  // namespace
