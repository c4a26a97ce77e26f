/*
 * Plays the opening comic of a new player, which SetUp waits for. The tests leave it by the close
 * button, by waiting or by the back key, and the first and last of them share one check of the
 * state the game must then be in.
 */
#include "engine/scene/scenes.h"
#include "support/play_test.h"

namespace {

using testing::Contains, testing::HasSubstr, testing::IsEmpty;

class ComicTest : public PlayTest {
protected:
    void SetUp() override {
        StartWith(Profile());
        WaitForPopup("PopupTutorial");
    }

    static int PanelsShown() {
        int shown = 0;
        // Find is used here as a test of what shows, so the sum is the number of panels now on
        // screen.
        for (const std::string number : {"1", "2", "3"})
            shown += static_cast<bool>(engine::scenes::Find("Comic/Panel" + number));
        return shown;
    }

    void ExpectTheGameHasBegun() {
        EXPECT_THAT(OpenPopups(), IsEmpty());
        EXPECT_EQ(Player().tutorialStep, 7);
        EXPECT_THAT(VisibleTexts(), Contains(HasSubstr("faithful servants")));
        Step(3);
        EXPECT_TRUE(CanTap("GrabButton"));
        EXPECT_TRUE(CanTap("MenuButton"));
    }
};

TEST_F(ComicTest, EachTapShowsOneMorePanelAndThenTheWayIntoTheGame) {
    // The count is checked before the tap: panel 1 shows untapped, and the third Next brings no
    // panel but the Close button.
    for (int panels = 1; panels <= 3; ++panels) {
        EXPECT_EQ(PanelsShown(), panels);
        EXPECT_FALSE(CanTap("PopupTutorial/Close"));
        Tap("PopupTutorial/Next");
    }
    Tap("PopupTutorial/Close");
    ExpectTheGameHasBegun();

    Restart();
    EXPECT_THAT(OpenPopups(), IsEmpty());
}

TEST_F(ComicTest, TheLastPanelLeavesByItself) {
    Tap("PopupTutorial/Next");
    Tap("PopupTutorial/Next");
    // Without a third tap the last panel must still be there after 5 seconds and have given way to
    // Close by 6.5.
    Step(5);
    EXPECT_EQ(PanelsShown(), 3);
    Step(1.5);
    EXPECT_TRUE(CanTap("PopupTutorial/Close"));
}

TEST_F(ComicTest, TheBackKeyBeginsTheGameToo) {
    Back();
    ExpectTheGameHasBegun();
}

}  // namespace
