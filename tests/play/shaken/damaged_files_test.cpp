/*
 * Starts the game thousands of times on a damaged save or damaged preferences and demands that it
 * stays playable and that the player's toys survive. SetUp plays a real game once and keeps its
 * files. Each round writes them back with fresh damage, starts the game and plays on for a few
 * random actions. What cannot be read must be mentioned in the log and kept aside under another
 * name. Two shorter tests feed single impossible values through a profile.
 */
#include <nlohmann/json.hpp>

#include "engine/core/lists.h"
#include "foundation/save/save_file.h"
#include "platform/preferences.h"
#include "play/shaken/damage.h"
#include "play/shaken/shaken_profiles.h"
#include "play/shaken/shaken_test.h"

namespace {

constexpr const char* kPrefsFile = "prefs.json";

class DamagedFilesTest : public ShakenTest {
protected:
    static constexpr int kFiles = 3000;
    static constexpr int kActionsAfterwards = 25;

    // The files of a game that has really been played, so that few fields are empty.
    void SetUp() override {
        constexpr int kActions = 600;
        StartWith(MiddleProfile());
        Shake(kActions);
        Restart();
        Relaunch();
        // The game has to end before its files are read, so that they hold its final state.
        game->Quit();
        good = Player();
        goodSave = ReadFile(SaveFile::kFileName);
        goodPrefs = ReadFile(kPrefsFile);
        errorsAreExpected = true;
    }

    void RequireToys(const PlayerData::Ids& toys) {
        for (const std::string& toy : toys) Require(engine::Contains(Player().collectedToys, toy), toy + " is lost");
    }

    // The kept file must equal the damaged one byte for byte, so that nothing of it is lost to a
    // later save.
    void RequireKeptAside(const std::string& name, const std::string& bytes, std::string_view damage = "unreadable") {
        Require(TakeComplaint(damage), "The log does not mention the damage");
        Require(ReadFile(name + ".broken") == bytes, "The damaged file was not kept");
    }

    std::optional<PlayerData> good;
    std::string goodSave, goodPrefs;
};

TEST_F(DamagedFilesTest, ASaveIsPlayedOnOrKeptAsideForTheBackup) {
    const std::string goodRecord = good->ToJson();
    ForEachRound(kFiles, [&](Dice& dice) {
        // The round before has played on and changed the files, so the preferences are put back
        // first.
        WriteFile(kPrefsFile, goodPrefs);
        // The cipher's settings and the record's clock need a device.
        game = std::make_unique<drive::Harness>(options);
        // One round in five damages the encrypted file. The others damage the record and then
        // encrypt it properly, since otherwise hardly any damage would get past the cipher.
        const bool onDisk = dice.OneIn(5);
        const std::string record = onDisk ? "" : DamageJson(goodRecord, dice);
        const std::string save = onDisk ? DamageBytes(goodSave, dice) : SaveFile::Encrypt(record);
        // Decides what to expect: a save that can be decrypted must be played on, any other must
        // give way to the backup.
        const std::optional<PlayerData> readable = SaveFile::Decrypt(save);
        // With damage on disk the record is empty, so the report says "no JSON".
        Describe(Difference(goodRecord, record));
        WriteFile(SaveFile::kFileName, save);

        if (readable) {
            StartWith({});
            // This device has seen the tutorial finished, so a saved record that says otherwise is damaged.
            const bool isTutorialUndone =
                !readable->tutorialDone && readable->tutorialStep != PlayerData::kTutorialDoneStep;
            // A record without a date is left out, because the complaint about it reads
            // "unreadable", as ASaveThatLostItsDate shows.
            if (isTutorialUndone && readable->LastSavedTime != engine::DateTime::Min()) {
                RequireKeptAside(SaveFile::kFileName, save, "tutorial is unfinished");
                Require(Player().tutorialDone, "The tutorial starts over");
            }
            // Only toys that the good save also had must survive. Damage may have turned an id
            // into one that names nothing.
            RequireToys(engine::Filter(readable->collectedToys,
                                       [&](const auto& toy) { return engine::Contains(good->collectedToys, toy); }));
            Shake(kActionsAfterwards);
            RequirePlayable();
        } else {
            Launch();
            game->Quit();
            RequireKeptAside(SaveFile::kFileName, save);
            // Here nothing of the save could be used, so the full collection has to come from the
            // backup.
            RequireToys(good->collectedToys);
        }
    });
}

// Uses the plain fixture, as it needs no files from a played game.
TEST_F(ShakenTest, ImpossibleNumbersInASaveAreBroughtIntoRange) {
    for (const int number : {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        StartWith(
            MiddleProfile().Coins(-5).Slots(number).Record([=](PlayerData& player) { player.slotsAmount = number; }));
        EXPECT_TRUE(TakeComplaint("slotsAmount"));
        EXPECT_TRUE(CanTap("Slot3"));
        EXPECT_EQ(Player().coins, 0);
        // Either end of the range will do for both numbers. What matters is that neither
        // impossible number survives.
        EXPECT_THAT(Player().freeSlotsAmount, testing::AnyOf(1, PlayerData::kSlotCount));
    }
}

TEST_F(ShakenTest, ASaveThatLostItsDateIsNoNewGame) {
    StartWith(MiddleProfile());
    const PlayerData::Ids toys = Player().collectedToys;
    game->Quit();
    // The same profile as before except for the date, which falls back to the earliest possible
    // one. The toys must still be there, though the log calls the save unreadable.
    Launch(MiddleProfile().Record([](PlayerData& player) { player.LastSavedTime = engine::DateTime::Min(); }));
    EXPECT_EQ(Player().collectedToys, toys);
    EXPECT_TRUE(TakeComplaint("unreadable"));
}

TEST_F(DamagedFilesTest, NoDamageToThePreferencesCostsTheSave) {
    ForEachRound(kFiles, [&](Dice& dice) {
        const std::string prefs = DamageJson(goodPrefs, dice);
        Describe(Difference(goodPrefs, prefs));
        WriteFile(kPrefsFile, prefs);
        // The save is undamaged in each round, so a lost toy can only be the fault of the
        // preferences.
        WriteFile(SaveFile::kFileName, goodSave);

        StartWith({});
        // Only preferences that no longer parse are kept aside. Valid JSON with odd values is
        // simply used.
        if (!nlohmann::json::accept(prefs)) RequireKeptAside(kPrefsFile, prefs);
        RequireToys(good->collectedToys);
        Shake(kActionsAfterwards);
        RequirePlayable();
    });
}

}  // namespace
