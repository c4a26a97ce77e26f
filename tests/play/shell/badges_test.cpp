/*
 * Plays the notification badges in a running game: the tests raise and remove NotifyButtons flags
 * through the manager's singleton, then look up the nodes that should have appeared or gone. A
 * flag feeds several outputs, namely the dot on the menu button, the views bound to it and, for a
 * listed id, an icon on the left rail. The manager outlives a scene change, so flags persist while
 * the nodes showing them are built anew. SetUp therefore clears whatever the start raised, and the
 * tests begin unbadged.
 */
#include "engine/scene/scenes.h"
#include "scenes/shell/badge.h"
#include "support/play_test.h"
#include "ui/badges/notification_button_manager.h"
#include "ui/badges/notification_show_offerwall.h"

namespace {

using enum NotifyButtons;

class BadgesTest : public PlayTest {
protected:
    void SetUp() override {
        // The data's own icons belong to their features; any picture will do here.
        StartWith(Profile().TutorialDone().Data([](engine::Json& data) {
            data["MainScene"]["IndicatorIcons"].push_back(
                {{"id", "LEADERBOARD"}, {"popupToOpen", ""}, {"prefab", "Icons/trophy"}});
        }));
        for (const NotifyButtons flag : Badges().Raised()) Badges().RemoveNotify(flag);
    }

    static NotificationButtonManager& Badges() { return *NotificationButtonManager::Instance(); }
    static bool MenuIsBadged() { return static_cast<bool>(engine::scenes::Find("MenuButton/Notify/Badge")); }
    static bool IconShows() { return static_cast<bool>(engine::scenes::Find("LeftRail/trophy")); }
};

TEST_F(BadgesTest, TheMenuIsBadgedUntilItIsOpenedOrNothingNewIsLeft) {
    // A flag raised with false leaves the menu unbadged on its own, yet it still counts as new
    // once a flag raised with true has badged the menu.
    Badges().Notify(WORLD, false);
    EXPECT_FALSE(MenuIsBadged());
    Badges().Notify(HATS, true);
    EXPECT_TRUE(MenuIsBadged());

    Badges().RemoveNotify(HATS);
    // SPELL_WORD was not raised here, so removing it must change nothing. WORLD alone now keeps
    // the menu badged.
    Badges().RemoveNotify(SPELL_WORD);
    EXPECT_TRUE(MenuIsBadged());
    Badges().RemoveNotify(WORLD);
    EXPECT_FALSE(MenuIsBadged());

    Badges().Notify(HATS, true);
    Tap("MenuButton");
    EXPECT_FALSE(MenuIsBadged());
    // Opening the menu takes away only the menu's own dot; the flag stays raised for the views
    // inside.
    EXPECT_TRUE(Badges().HasBeenNotified(HATS));
}

TEST_F(BadgesTest, AViewShownLaterCatchesUpAndATapOnAnyViewOfItsFlagClearsIt) {
    Badges().Notify(HATS, true);
    // The button is inactive while its view is added, and the flag is already up, so the view must
    // read the current state when it is shown.
    Node& button = engine::scenes::ActiveTop().AddChild("Button").SetActive(false);
    NotifyController& view = BadgeFor(button, HATS);

    button.SetActive(true);
    EXPECT_TRUE(view.GetNode().Child(0).IsActive());
    BadgeFor(button.AddChild("Twin"), HATS).OnClick();
    EXPECT_FALSE(view.GetNode().Child(0).IsActive());
    EXPECT_FALSE(MenuIsBadged());
}

TEST_F(BadgesTest, AnIndicatorIconLastsAsLongAsItsFlagEvenAcrossScenes) {
    Badges().Notify(LEADERBOARD, false);
    EXPECT_TRUE(IconShows());

    engine::scenes::Load("MainScene");
    Step(0.5);
    EXPECT_TRUE(IconShows());

    // Raising the flag a second time must not need a second removal: flags are not counted.
    Badges().Notify(LEADERBOARD, false);
    Badges().RemoveNotify(LEADERBOARD);
    Step(0.1);
    EXPECT_FALSE(IconShows());
}

TEST_F(BadgesTest, TheOfferWallsDotNeverReturnsAfterATap) {
    Node& button = engine::scenes::ActiveTop().AddChild("Button").SetActive(false);
    auto& offerWall = button.Add<NotificationShowOfferwall>();
    offerWall.notification = button.AddChild("Dot").SetActive(false);

    button.SetActive(true);
    EXPECT_TRUE(offerWall.notification->IsActive());
    offerWall.OnTap();
    // Hiding and showing the button repeats the step that lit the dot above, which must now leave
    // it dark.
    button.SetActive(false).SetActive(true);
    EXPECT_FALSE(offerWall.notification->IsActive());
}

}  // namespace
