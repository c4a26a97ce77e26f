/*
 * Checks the collection popup by the pictures on display and not by the player's data: owned toys
 * are drawn normally, missing ones as silhouettes. From these lists the tests tell which page is
 * open, how many toys it holds and whether a tap or swipe has changed anything. The last test
 * builds a bare shelf by hand and looks at which of its containers are active.
 */
#include "play/worlds/worlds_test_support.h"
#include "screens/collection/collection_shelf_controller.h"

using namespace testing;

namespace {

class CollectionTest : public WorldsPlayTest {
protected:
    // Takes active, enabled images whose sprite lies under toys/ and that are drawn in the given
    // look. Callers that use front() rely on the images being listed in page order and on the list
    // not being empty.
    static std::vector<std::string> ToysThatLook(engine::Look look) {
        std::vector<std::string> toys;
        for (const auto image : engine::scenes::Find("Cabinet")->GetAllInChildren<Image>(Search::ActiveOnly)) {
            const std::string name = image->sprite.Name();
            if (image->IsEnabled() && name.starts_with("toys/") && image->look == look) toys.push_back(name);
        }
        return toys;
    }

    static std::vector<std::string> Owned() { return ToysThatLook(engine::Look::Normal); }
    static std::vector<std::string> Missing() { return ToysThatLook(engine::Look::Silhouette); }
    static std::string Count() { return TextAt("PopupCollectionContent/Count"); }
};

TEST_F(CollectionTest, ShowsFivePagesOfTwentyAndTheChecklistPage) {
    // The first 99 toys of the world and one from the checklist page. The two are counted apart,
    // as 99/100 and 1/8.
    StartWith(
        Profile().TutorialDone().Toys(1, 99).Record([](PlayerData& p) { p.collectedToys.push_back("TOY_1102"); }));
    Tap("CollectionButton");
    for (int page = 1; page <= 5; ++page) {
        if (page > 1) Tap(fmt::format("PopupCollectionContent/Page{}", page));
        // 99 toys fill four pages of 20 and leave 19 for the fifth. Its first is toy_1080, from
        // 1000 + 20 * 4.
        EXPECT_THAT(Owned(), SizeIs(page < 5 ? 20 : 19));
        EXPECT_EQ(Owned().front(), fmt::format("toys/toy_{}", 1000 + 20 * (page - 1)));
        EXPECT_EQ(Count(), "99/100");
        for (int other = 1; other <= 6; ++other)
            EXPECT_EQ(CanTap(fmt::format("PopupCollectionContent/Page{}", other)), other != page);
    }
    EXPECT_THAT(Missing(), ElementsAre("toys/toy_1099"));
    // Remembers where an owned toy stands on page five. A tap on the same spot of page six must
    // not open the card of a toy that is no longer there.
    const Vec2 ownedSlot = drive::Harness::FindControl("Toys/TOY_1090")->rect.Centre();

    Tap("PopupCollectionContent/Page6");
    EXPECT_THAT(Owned(), ElementsAre("toys/toy_1102"));
    EXPECT_THAT(Missing(), SizeIs(7));
    EXPECT_EQ(Count(), "1/8");
    EXPECT_THAT(VisibleTexts(), Contains("Daily task toys"));
    game->Tap(ownedSlot);
    EXPECT_THAT(OpenPopups(), ElementsAre("PopupCollectionContent"));
}

TEST_F(CollectionTest, OnlyAnOwnedToyHasACard) {
    StartWith(Profile().TutorialDone().Toys(1, 4));
    Tap("MenuButton");
    EXPECT_EQ(TextAt("Totals/Toys/Amount"), "4");
    EXPECT_EQ(TextAt("Totals/Hats/Amount"), "1/34");
    Tap("MenuCollection");
    // Four toys are TOY_1000 to TOY_1003, so this one is missing. The tap goes to its pixel,
    // because no control is expected to answer there.
    game->Tap(drive::PixelOfWorld(engine::scenes::Find("Toys/TOY_1004")->WorldPosition()));
    EXPECT_FALSE(IsOpen("PopupCollectionItem"));

    Tap("Toys/TOY_1003");
    EXPECT_EQ(TextAt("PopupCollectionItem/Title"), "Muffin Much");
    EXPECT_EQ(TextAt("PopupCollectionItem/Name"), "Vare Dideve");
    EXPECT_THAT(PicturesUnder("PopupCollectionItem"),
                AllOf(Contains("toys/toy_1003"), Contains("icons/star").Times(1)));
    // Swipes while the card is open. The same four toys afterwards show that the page beneath has
    // not turned.
    SwipeRight();
    Back();
    EXPECT_THAT(Owned(), SizeIs(4));
}

TEST_F(CollectionTest, SwipesStayAmongTheRegularPagesOfTheWorldOnDisplay) {
    StartWith(Profile().TutorialDone().Toys(1, 40).Toys(2, 3));
    OpenWorlds();
    Page("NextWorld");
    Tap("WorldSelectUI/Collection");
    EXPECT_EQ(Count(), "3/100");
    const Vec2 toy = drive::Harness::FindControl("Toys/TOY_2001")->rect.Centre();
    // The drag runs across an owned toy, from 40 pixels right of its centre to 40 left, and must
    // neither open its card nor leave the page.
    game->Drag(toy + Vec2(40, 0), toy - Vec2(40, 0), 0.2);
    EXPECT_FALSE(IsOpen("PopupCollectionItem"));
    EXPECT_EQ(Owned().front(), "toys/toy_2000");
    // Six swipes, more than there are regular pages, still end on the fifth, whose first toy is
    // 2000 + 20 * 4, and not on the checklist page.
    for (int i = 0; i < 6; ++i) SwipeRight();
    EXPECT_EQ(Missing().front(), "toys/toy_2080");

    Back();
    EXPECT_EQ(PlayerManager::Instance()->GetCurrentMachineToDisplay(), "MACHINE_0002");
    Tap("WorldSelectUI/Collection");
    // The three owned toys are all on the first page, so the popup has opened there again and not
    // on the fifth.
    EXPECT_THAT(Owned(), SizeIs(3));
}

TEST_F(CollectionTest, TheWaysOutOfTheMachineAppearWhenTheTutorialIsDone) {
    StartWith(Profile());
    EXPECT_FALSE(Shows("CollectionButton"));
    EXPECT_FALSE(Shows("WorldsButton"));
    PlayerManager::Instance()->TutorialDone();
    EXPECT_TRUE(Shows("CollectionButton"));
    EXPECT_TRUE(Shows("WorldsButton"));
}

TEST_F(CollectionTest, AChecklistShelfLooksCompleteByItsOwnToys) {
    Launch();
    Node& node = engine::scenes::ActiveTop().AddChild("Shelf");
    auto& shelf = node.Add<CollectionShelfController>();
    shelf.normalContainer = node.AddChild("Normal");
    shelf.awesomeContainer = node.AddChild("Awesome");
    shelf.checklistContainer = node.AddChild("Checklist");

    shelf.SetupDisplay(true, true, false);
    EXPECT_TRUE(Shows("Shelf/Normal") && Shows("Shelf/Checklist") && !Shows("Shelf/Awesome"));
    // The calls differ in the second argument alone: with it the shelf keeps its normal look and
    // adds the checklist, without it the awesome look appears.
    shelf.SetupDisplay(true, false, false);
    EXPECT_TRUE(!Shows("Shelf/Normal") && !Shows("Shelf/Checklist") && Shows("Shelf/Awesome"));
}

}  // namespace
