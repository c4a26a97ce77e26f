/*
 * Checks in which order popups open, close and announce it. The fixture starts a game past the
 * tutorial, builds plain popups in the active scene and writes each event into one list. The tests
 * show and hide popups through their controllers, Back or a tap, then compare that list or the
 * popups still open.
 */
#include "ui/popups/popup_manager.h"

#include "scenes/theme/theme.h"
#include "support/play_test.h"
#include "ui/popups/popup_animations_behaviour.h"

namespace {

using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;

class PopupManagerTest : public PlayTest {
protected:
    void SetUp() override {
        StartWith(Profile().TutorialDone());
        Register({"First", "Second", "PopupQuitGame"});
        PopupBaseController::OnPopupClose().Subscribe(listener, [this] { heard.push_back("close"); });
        PopupBaseController::OnPopupToggling().Subscribe(listener, [this](bool showing, Ref<Node> popup) {
            heard.push_back((showing ? "+" : "-") + popup->Name());
        });
    }

    static void Register(const std::vector<std::string>& names) {
        engine::scenes::ActiveTop().BuildChild("Test", [&](Node& root) {
            Node& popups = theme::PopupContainer(root);
            // Only "First" is queueable, which lets the tests compare the two kinds: closing it
            // also raises the close event, while hiding "Second" does not.
            for (const std::string& name : names) theme::Popup(popups, name, {.queueable = name == "First"});
        });
    }

    // The name must be registered, because Find gives null for an unknown one.
    static PopupBaseController& Popup(const std::string& name) { return *PopupManager::Find(name); }

    std::vector<std::string> heard;
    engine::Object listener;
};

TEST_F(PopupManagerTest, BackClosesTheNewestPopupAndThenAsksToQuit) {
    Popup("Second").ShowPopup();
    Popup("First").ShowPopup();
    // Showing an open popup announces it once more, but neither opens it twice nor moves it above
    // "First".
    Popup("Second").ShowPopup();
    EXPECT_THAT(OpenPopups(), ElementsAre("Second", "First"));

    // The first press closes "First", the second hides "Second", and the third finds nothing open
    // and brings up the quit question.
    for (int i = 0; i < 3; ++i) Back();

    EXPECT_THAT(heard, ElementsAre("+Second", "+First", "+Second", "close", "-First", "-Second", "+PopupQuitGame"));
}

TEST_F(PopupManagerTest, TogglingNeverMovesTheQueueAndAShowCallsOffARunningHide) {
    // The toggles show, hide and show again, one frame apart. The hide is cut short before it can
    // announce anything, so only two "+First" are heard and no close.
    for (int i = 0; i < 3; ++i) {
        Popup("First").ToggleVisibility();
        game->Frame();
    }
    Step(1);
    EXPECT_THAT(heard, ElementsAre("+First", "+First"));
    Tap("First/Close");
    EXPECT_THAT(OpenPopups(), IsEmpty());
}

TEST_F(PopupManagerTest, AHideThatIsCutOffLeavesThePopupsSettled) {
    PopupBaseController& popup = Popup("First");
    popup.ShowPopup();
    Step(1);
    popup.HidePopup();
    game->Frame();
    // Makes sure that the hide is still running, since otherwise there would be nothing to cut
    // off.
    ASSERT_FALSE(PopupManager::Instance()->IsSettled());

    // Killing the panel's tweens ends the hide without its normal finish. The manager must settle
    // all the same, or whatever waits for that would wait forever.
    tween::KillAll(*popup.popupAnimationBehaviorObject->_panel);
    game->Frame();

    EXPECT_TRUE(PopupManager::Instance()->IsSettled());
}

TEST_F(PopupManagerTest, ANameUsedTwiceIsASetupError) {
    Register({"A", "A", "B"});
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("\"A\"")));
    EXPECT_TRUE(PopupManager::Find("A"));
    // Registration stops at the repeated name, so "B" is left out, and the popups registered
    // before are gone as well.
    EXPECT_FALSE(PopupManager::Find("B") || PopupManager::Find("First"));
}

}  // namespace
