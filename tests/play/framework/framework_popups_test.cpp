/*
 * Exercises the framework's own popups beside the game's: the order in which the back key closes
 * them, the answers they store and the question asked before leaving the application. The
 * framework keeps its popups in a navigation controller of its own, so IsAnyPopupOpen says nothing
 * about the game's popups, which OpenPopups lists.
 */
#include "framework/orvel.h"
#include "framework/popups/alert_popups.h"
#include "framework/popups/out_of_app_popup.h"
#include "platform/preferences.h"
#include "support/play_test.h"

namespace {

using namespace Brasswick::CentrilizedManager;
using Brasswick::OrvelFramework::Orvel;
using testing::ElementsAre;
using testing::IsEmpty;

using FrameworkPopupsTest = PlayTest;

TEST_F(FrameworkPopupsTest, EachBackPressUnwindsOnePopupAndThenTheGameAsksToQuitOnce) {
    StartWith(Profile().TutorialDone());
    PopupNavigationController& navigation = *Orvel::Instance()->PopUp();
    Back();
    ASSERT_THAT(OpenPopups(), ElementsAre("PopupQuitGame"));
    EXPECT_FALSE(navigation.IsAnyPopupOpen());

    navigation.GetGDPRPopup();
    Step(0.5);
    // Now two framework popups lie over the quit question. Back takes them off from the top, one a
    // press.
    navigation.PushNavigationItem(*navigation.GetPopup<ConfirmationPopup>("IOS14PopUp"));
    Step(0.5);
    EXPECT_TRUE(CanTap("IOS14PopUp/Accept"));

    Back();
    EXPECT_TRUE(CanTap("GDPR_OptOut/Accept"));
    Back();
    EXPECT_FALSE(navigation.IsAnyPopupOpen());
    EXPECT_THAT(OpenPopups(), ElementsAre("PopupQuitGame"));
    // With the quit question already open, back closes it instead of asking again.
    Back();
    EXPECT_THAT(OpenPopups(), IsEmpty());
    EXPECT_FALSE(navigation.IsAnyPopupOpen());
}

TEST_F(FrameworkPopupsTest, ThePrivacyPromptsStoreTheirAnswers) {
    StartWith(Profile().TutorialDone());
    Orvel::Instance()->PopUp()->GetCCPAPopup();
    Tap("CCPA_OptOut/Cancel");
    Orvel::Instance()->PopUp()->GetIOS14Popup();
    Tap("IOS14PopUp/Accept");

    // Refusing is what stores a 1 here: the key records the missing consent.
    EXPECT_EQ(platform::Prefs().GetInt("CCPA_NonConsent"), 1);
    EXPECT_EQ(platform::Prefs().GetInt("HasiOS14PopupSent"), 1);
    EXPECT_FALSE(Orvel::Instance()->PopUp()->IsAnyPopupOpen());
}

TEST_F(FrameworkPopupsTest, OnlyAcceptingLeavesTheApplication) {
    StartWith(Profile().TutorialDone());
    int departures = 0;
    const auto leave = [&] { ++departures; };

    OutOfAppPopup::Ask(leave);
    Tap("OutOfAppPopup/Cancel");
    OutOfAppPopup::Ask(leave);
    Back();
    // Neither cancelling nor the back key may run the callback, and neither leaves the popup
    // behind.
    EXPECT_FALSE(CanTap("OutOfAppPopup/Accept"));
    EXPECT_THAT(OpenPopups(), IsEmpty());
    EXPECT_EQ(departures, 0);

    OutOfAppPopup::Ask(leave);
    Tap("OutOfAppPopup/Accept");
    EXPECT_EQ(departures, 1);
}

TEST_F(FrameworkPopupsTest, TheFrameworkOutlivesAReloadOfTheFirstScene) {
    StartWith(Profile().TutorialDone());
    const Ref<Orvel> root = Orvel::Instance();
    engine::scenes::Load(0);
    Step(1);
    // The reloaded scene must not leave a second framework object, and the one that remains is the
    // same as before.
    EXPECT_THAT(engine::scenes::FindAll<Orvel>(), ElementsAre(root));
}

TEST_F(FrameworkPopupsTest, TheQuestionBeforeALinkCanBeReadBeforeTheGamesTextsAreLoaded) {
    options.now = "2027-03-01T10:00:00+01:00";
    options.language = "German";
    // Launches without entering the machine, because the question has to find its German label at
    // this early point.
    Launch(Profile().Pref("PlayerAge", 12));
    Tap("PrivacyPolicy");
    EXPECT_EQ(TextAt("OutOfAppPopup/Cancel/Label"), "Bleiben");
}

}  // namespace
