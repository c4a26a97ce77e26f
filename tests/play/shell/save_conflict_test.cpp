/*
 * Plays the choice between a local save of three toys and an older online one of a single toy. The
 * online record reaches the game by two roads: as encrypted text through the cloud controller, or
 * as plain JSON through PlayerManager's ReplacePlayerData. The two lead to different confirmation
 * popups, but both must show the same pair of counts and leave the local save alone until the
 * player has chosen.
 */
#include "engine/scene/scenes.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "support/play_test.h"
#include "ui/cloud/google_play_controller.h"

namespace {

using testing::AllOf, testing::Contains, testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;

class SaveConflictTest : public PlayTest {
protected:
    void SetUp() override { StartWith(Profile().TutorialDone().Toys(1, 3)); }

    // Older than the local save, and with one toy.
    static std::string OnlineRecord() {
        // A copy of the running player, so the two records differ only in the toys and the save
        // time set below.
        PlayerData online = Player();
        online.collectedToys = {"TOY_1020"};
        online.LastSavedTime = platform::Clock().Now().AddDays(-1);
        return online.ToJson();
    }

    void SignInWith(const std::string& saveText) {
        engine::scenes::FindFirst<GooglePlayController>()->CheckForProgress(saveText);
        Step(0.3);
    }

    static auto ShowsBothCounts() {
        // The last condition is on the same text: no angle bracket may be left in it, as a tag
        // shown raw would leave.
        return Contains(AllOf(HasSubstr("online progress (1 toys)"), HasSubstr("local progress (3 toys)"),
                              testing::Not(HasSubstr("<"))));
    }
};

TEST_F(SaveConflictTest, LookingAtAnOnlineSaveLeavesTheLocalOneAndItsBackupAlone) {
    const std::string backup = platform::Prefs().GetString(SaveFile::kBackupKey);
    // An empty backup would make the comparison at the end pass without proving anything.
    ASSERT_NE(backup, "");

    // Text that cannot be read as a save must not bring up the question at all.
    SignInWith("not a save");
    EXPECT_THAT(OpenPopups(), IsEmpty());

    SignInWith(SaveFile::Encrypt(OnlineRecord()));
    EXPECT_THAT(VisibleTexts(), ShowsBothCounts());
    Tap("KeepLocal");

    EXPECT_EQ(Player().collectedToys.size(), 3u);
    EXPECT_EQ(platform::Prefs().GetString(SaveFile::kBackupKey), backup);
}

TEST_F(SaveConflictTest, ChoosingTheOnlineSaveStoresItAndAsksToQuit) {
    SignInWith(SaveFile::Encrypt(OnlineRecord()));
    Tap("UseOnline");
    TapAtOnce("PopupConflictingDataOnSaveConfirm/Quit");
    EXPECT_TRUE(game->HasEnded());

    // The player is read back after a restart, which proves that the choice was stored and not
    // merely held in memory.
    Restart();
    EXPECT_THAT(Player().collectedToys, ElementsAre("TOY_1020"));
}

TEST_F(SaveConflictTest, AnOlderOnlineSaveReplacesTheLocalOneOnlyAfterTwoAnswers) {
    // Keeping the local save comes first because it leaves the three toys in place. After the
    // online choice only one would remain, and the second round could not show the same counts.
    for (const bool useOnline : {false, true}) {
        PlayerManager::Instance()->ReplacePlayerData(OnlineRecord());
        Tap("UseOnline");
        // Answering No must lead back to the first question with nothing replaced.
        Tap("PopupConflictingDataConfirm/No");
        EXPECT_THAT(VisibleTexts(), ShowsBothCounts());

        Tap(useOnline ? "UseOnline" : "KeepLocal");
        EXPECT_THAT(VisibleTexts(), ShowsBothCounts());
        Tap("PopupConflictingDataConfirm/Yes");

        EXPECT_EQ(Player().collectedToys.size(), useOnline ? 1u : 3u);
        EXPECT_TRUE(CanTap("MenuButton"));
    }
}

}  // namespace
