#include <filesystem>
#include <fstream>

#include "foundation/save/save_file.h"
#include "platform/files.h"
#include "support/play_test.h"

namespace {

using TutorialStartTest = PlayTest;

// A device that saw the tutorial finished, and has lost its save, begins the tutorial again. Killed after any write of
// that start, the next one goes on with the same tutorial: the record it began is a new player's, not a damaged one.
TEST_F(TutorialStartTest, ATutorialBegunAgainIsANewPlayersAfterAKillAtAnyWrite) {
    std::ofstream(std::filesystem::path(dataFolder.Path()) / "prefs.json")
        << R"({"TutorialFinished": 1, "isTutorialFinished": 1})";
    DiskHistory history;
    game = std::make_unique<drive::Harness>(options);
    history.Start();
    game->Start();
    Step(2);
    history.Stop();
    ASSERT_FALSE(Player().tutorialDone);

    const std::vector<DiskState> states = history.States();
    ASSERT_TRUE(states.back().contains(platform::FileName(SaveFile::Path()))) << "the begun record was saved";
    for (int killedAt = 0; killedAt < std::ssize(states); ++killedAt) {
        SCOPED_TRACE(testing::Message() << "killed after write " << killedAt << " of " << states.size());
        RelaunchAfterAKill(states[killedAt]);
        EXPECT_FALSE(Player().tutorialDone);
        EXPECT_EQ(Player().tutorialStep, 0);
        EXPECT_FALSE(platform::Files().Exists(SaveFile::Path() + ".broken"));
    }
}

}  // namespace
