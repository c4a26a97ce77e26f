/*
 * Drives the popup stack as a player would: popups are pushed by name, the back button is queued
 * as input, and frames are stepped to let animations play. The controller covers the popup below
 * when another opens, uncovers it on a pop, and writes visits and viewing time to the preferences.
 * Popups built from a template are destroyed when closed, while cached ones are only stopped and
 * used again. Tests that step a single frame act in the middle of an animation on purpose.
 */
#include "engine/input/input.h"
#include "framework/framework_test.h"
#include "framework/popups/modal_popups.h"
#include "framework/popups/notification_popup.h"
#include "scenes/framework/framework_popups.h"

namespace {

using namespace Brasswick::CentrilizedManager;
using platform::Prefs;

class PopupNavigationTest : public FrameworkTest {
protected:
    // Long enough for a popup to finish opening or closing. Passing kFrame in its place leaves the
    // animation under way.
    static constexpr double kAnimation = 0.3;

    PopupNavigationTest() {
        for (const std::string name : {"A", "B", "C"}) engine::RegisterTemplate("Popups/" + name, BuildModal);
    }

    static void BuildModal(Node& node) {
        DressNavigationItem(node, {});
        node.Add<ModalWithClosePopup>();
    }

    // The returned Ref turns false once the popup is destroyed, which is how the tests see that it
    // is gone.
    Ref<ModalWithClosePopup> Push(const std::string& name, double thenWait = kAnimation) {
        const auto popup = navigation.GetPopup<ModalWithClosePopup>(name);
        navigation.PushNavigationItem(*popup);
        Step(thenWait);
        return popup;
    }

    void Back(double thenWait = kAnimation) {
        // The press is only queued here and is handled in the Step that follows.
        engine::input::QueueBack();
        Step(thenWait);
    }

    // Full alpha is required, so a popup that is still fading does not count as usable.
    static bool CanBeUsed(Ref<NavigationItem> item) {
        return item && item->IsRunning() && item->CanvasGroup()->interactable && item->CanvasGroup()->alpha == 1;
    }

    PopupNavigationController& navigation = *Root().PopUp();
};

TEST_F(PopupNavigationTest, PoppingUncoversThePopupBelowAndKeepsTheRecords) {
    int allClosed = 0;
    navigation.OnAllPopupsClosed().Subscribe(navigation, [&] { ++allClosed; });
    const auto a = Push("A");
    // B stays open for 125 seconds, the time that the preferences must show for it below.
    const auto b = Push("B", 125);
    EXPECT_FALSE(CanBeUsed(a));

    Back();
    EXPECT_FALSE(b);
    EXPECT_TRUE(CanBeUsed(a));
    EXPECT_EQ(Prefs().GetString("Last_Visited_Screen"), "B");
    // Uncovering A is not recorded as a visit, so B stays the current screen until the stack is
    // empty and Main takes its place.
    EXPECT_EQ(Prefs().GetString("Current_Visited_Screen"), "B");
    EXPECT_EQ(Prefs().GetInt("Total_Time_Spent_Looking_B"), 125);

    Back();
    EXPECT_FALSE(a);
    EXPECT_EQ(Prefs().GetString("Current_Visited_Screen"), "Main");
    EXPECT_EQ(allClosed, 1);
}

TEST_F(PopupNavigationTest, APressDuringAnAnimationIsDropped) {
    const auto a = Push("A");
    Push("B");
    // One frame later B is still closing, so the second press falls into its animation. Had it
    // been kept, A would be closed too.
    Back(kFrame);
    Back();
    EXPECT_TRUE(CanBeUsed(a));
    EXPECT_EQ(navigation.NavigationStackCount(), 1);
}

TEST_F(PopupNavigationTest, ACachedPopupIsReusedEvenWhileItIsStillClosing) {
    const auto cached = navigation.GetNode().BuildChild("Kept", BuildModal).Get<ModalWithClosePopup>();
    navigation.cachedPopups = {cached};
    // Init has to run after the list is set, for that is when the cached popups are taken up.
    navigation.Init();

    EXPECT_EQ(Push("Kept"), cached);
    Back(kFrame);
    // The popup is one frame into closing when it is pushed again; it must open fully and not be
    // finished off by the old animation.
    EXPECT_EQ(Push("Kept"), cached);
    EXPECT_TRUE(CanBeUsed(cached));

    Back();
    EXPECT_FALSE(cached->IsRunning());
    EXPECT_EQ(navigation.GetPopupReference<ModalWithClosePopup>("Kept"), cached);
    EXPECT_FALSE(navigation.GetPopup<ModalPopup>("Kept")) << "Only the exact class counts";
    EXPECT_THAT(errors.Take(), testing::ElementsAre("There's no popup called Kept on resources"));
}

TEST_F(PopupNavigationTest, CloseAllLeavesNothingBehind) {
    Push("A");
    Push("B");
    // C is still opening when everything is closed, so CloseAll must cope with a running animation
    // as well as with popups at rest.
    Push("C", kFrame);
    navigation.CloseAll();
    Step(kAnimation);
    EXPECT_FALSE(navigation.IsAnyPopupOpen());
    EXPECT_EQ(navigation.GetNode().ChildCount(), 0);
}

TEST_F(PopupNavigationTest, APressThatNobodyTakesAsksToLeave) {
    PopupNavigationController::AllowBackButton() = false;
    Back();
    EXPECT_FALSE(navigation.IsAnyPopupOpen());

    PopupNavigationController::AllowBackButton() = true;
    // With nothing open, the press brings up the exit popup. Cancelling closes it and the game
    // goes on; accepting requests the quit.
    Back();
    navigation.GetPopupIfIsOnTop("AppExitPopup").As<ConfirmationPopup>()->cancelButton->onClick.Raise();
    EXPECT_FALSE(navigation.IsAnyPopupOpen());
    EXPECT_FALSE(engine::TheApplication().quitRequested);

    Back();
    navigation.GetPopupIfIsOnTop("AppExitPopup").As<ConfirmationPopup>()->acceptButton->onClick.Raise();
    EXPECT_TRUE(engine::TheApplication().quitRequested);
}

TEST_F(PopupNavigationTest, TheCloseButtonIgnoresADoubleTapButNotATapAfterASceneChange) {
    int closes = 0;
    const auto popup = Push("A", 5);
    popup->SetonClose([&] { ++closes; });
    popup->OnCloseButton();
    // The second and third taps each come 0.2 seconds after the step before them, but only the
    // third follows a scene load, and only it counts.
    Step(0.2);
    popup->OnCloseButton();
    EXPECT_EQ(closes, 1);

    engine::scenes::Register("Next", [](Node&) {});
    engine::scenes::Load("Next");
    Step(0.2);
    popup->OnCloseButton();
    EXPECT_EQ(closes, 2);
}

TEST_F(PopupNavigationTest, ANotificationHoldsItsButtonBackOrTellsItsCaller) {
    struct Caller : IPopupHandler {
        void OnPopupFinish() override { ++finishes; }
        int finishes = 0;
    } caller;
    auto& popup = NewNode().Add<NotificationPopup>();
    popup.iconRenderer = NewNode().Add<Image>();
    popup.acceptButton = NewNode().Add<Button>();

    // In this mode the button appears once waitTime is over: not at 1.9 seconds, but at 2.1.
    popup.Configure({.waitTime = 2, .command = caller, .openMode = StoryAlertOpenMode::waitToCloseByUserInput});
    Step(1.9);
    EXPECT_FALSE(popup.acceptButton->IsRunning());
    Step(0.2);
    EXPECT_TRUE(popup.acceptButton->IsRunning());

    popup.Configure({.waitTime = 1, .command = caller, .openMode = StoryAlertOpenMode::waitToAutoClose});
    Step(1.1);
    EXPECT_FALSE(popup.acceptButton->IsRunning());
    // The single call comes from the popup that closes by itself; the one that waited for its
    // button has not told the caller.
    EXPECT_EQ(caller.finishes, 1);
}

}  // namespace
