/*
 * Plays the puzzle gallery: uncovering pieces, paging between puzzles, the badges that announce
 * new pieces and the controls for testers. A piece can be owned and still unseen; it then stays
 * under its cover, outside the count, until it is tapped. The tests prepare both lists in the
 * player's data and follow the count, the covers, the pointing finger and the badges.
 */
#include "play/worlds/worlds_test_support.h"
#include "screens/puzzles/popup_puzzle_gallery_controller.h"
#include "ui/badges/notification_button_manager.h"
#include "ui/popups/popup_manager.h"

using namespace testing;

namespace {

constexpr const char* kSmallPuzzle = "WORLD_001_PUZZLE_01";
constexpr const char* kLargePuzzle = "WORLD_001_PUZZLE_02";

// All nine pieces are owned, and those in unseen are still covered: {8, 4} makes the count 7/9.
// Thirteen toys are just enough for the gallery to open.
Profile WithSmallPuzzleWon(std::vector<int> unseen) {
    return Profile().TutorialDone().Toys(1, 13).Record([=](PlayerData& player) {
        player.currentPuzzle = kSmallPuzzle;
        player.piecesIndexesPerPuzzle[kSmallPuzzle] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
        player.unseenPiecesIndexesPerPuzzle[kSmallPuzzle] = unseen;
    });
}

class PuzzleGalleryTest : public WorldsPlayTest {
protected:
    static std::string Count() { return TextAt("YouHave/Amount"); }

    static bool FingerPointsAt(const std::string& piece) {
        // No finger at all counts as not pointing, but the piece itself must exist, as its node is
        // used unchecked.
        const auto finger = engine::scenes::Find("FingerTap");
        return finger && glm::distance(finger->WorldPosition(), engine::scenes::Find(piece)->WorldPosition()) < 0.01f;
    }
};

TEST_F(PuzzleGalleryTest, TapsRevealPiecesAndTheLastBringsConfetti) {
    StartWith(WithSmallPuzzleWon({8, 4}));
    Tap("PuzzlesButton");
    EXPECT_EQ(Count(), "7/9");
    EXPECT_FALSE(CanTap("Piece0"));
    EXPECT_FALSE(Shows("FingerTap"));
    // The finger comes after a pause without taps, and goes to piece 4 although the list names 8
    // first.
    Step(3);
    EXPECT_TRUE(FingerPointsAt("Piece4"));

    Tap("Piece4");
    EXPECT_EQ(Count(), "8/9");
    EXPECT_FALSE(Shows("FingerTap"));
    Step(3);
    EXPECT_TRUE(FingerPointsAt("Piece8"));
    EXPECT_THAT(PicturesUnder("Pieces"), Contains("puzzles/cover").Times(1));

    Tap("Piece8");
    EXPECT_EQ(Count(), "9/9");
    EXPECT_TRUE(engine::scenes::Find("world_001_puzzle_01/Confetti")->Get<ParticleSystem>()->IsPlaying());
    EXPECT_THAT(engine::audio::Played().sounds.Take(), Contains(EndsWith("puzzle-win")));
    EXPECT_THAT(TextAt("Story"), StartsWith("Every queen"));
    EXPECT_TRUE(Shows("CompletionEffect"));
    Step(2);
    EXPECT_FALSE(Shows("CompletionEffect"));

    // After a restart the puzzle is shown as completed, without a second round of confetti.
    Restart();
    Tap("PuzzlesButton");
    EXPECT_TRUE(Shows("Board/Completed"));
    EXPECT_FALSE(Shows("world_001_puzzle_01/Confetti"));
}

TEST_F(PuzzleGalleryTest, MarksAndTheBadgeLastUntilTheirOwnPiecesAreSeen) {
    StartWith(WithSmallPuzzleWon({4}));
    PlayerManager::Instance()->AddPuzzlePieceToPuzzle(kLargePuzzle);
    // Which piece was given is not fixed here, so its index is read back to find its node.
    const std::string piece = fmt::format("Piece{}", Player().piecesIndexesPerPuzzle[kLargePuzzle].front());
    NotificationButtonManager::Instance()->Notify(NotifyButtons::NEW_PUZZLE_PIECE, true);
    EXPECT_TRUE(Shows("PuzzlesButton/Notify/Badge"));
    Tap("NewPuzzlePiece");
    // Uncovering a piece of the small puzzle must not clear the badge of page two, whose own piece
    // is still unseen.
    Tap("Piece4");
    EXPECT_TRUE(Shows("Page2/Badge"));

    // Turning to the page clears its badge. The marks outside the gallery are looked at after the
    // piece itself has been tapped.
    SwipeLeft();
    EXPECT_FALSE(Shows("Page2/Badge"));
    Tap(piece);
    EXPECT_EQ(Count(), "1/16");
    Back();
    EXPECT_FALSE(Shows("NewPuzzlePiece"));
    EXPECT_FALSE(Shows("PuzzlesButton/Notify/Badge"));
}

TEST_F(PuzzleGalleryTest, ClosingInMidChangeLeavesPagingUsable) {
    StartWith(WithSmallPuzzleWon({}).Toys(2, 30));
    OpenWorlds();
    Tap("WorldSelectUI/Puzzles");
    // Starts the change of page without waiting for it, so that Back closes the gallery in the
    // middle of it.
    TapAtOnce("PopupPuzzleGallery/Page2");
    Back();
    Tap("WorldSelectUI/Puzzles");
    // The page chosen before closing is the one shown again, with none of its 16 pieces seen.
    EXPECT_EQ(Count(), "0/16");
    SwipeRight();
    EXPECT_EQ(Count(), "9/9");

    // The page that was shown last is one that the next world does not have.
    SwipeLeft();
    Back();
    Page("NextWorld");
    Tap("WorldSelectUI/Puzzles");
    EXPECT_TRUE(Shows("world_002_puzzle_01"));
    // The board must stand in the centre, not where an interrupted or finished page change moved
    // it.
    EXPECT_NEAR(engine::scenes::Find("Board")->WorldPosition().x, 0, 0.01);
}

TEST_F(PuzzleGalleryTest, OpensWithEnoughToysAndObeysTheTestersControls) {
    StartWith(Profile().TutorialDone().Toys(1, 12));
    EXPECT_FALSE(CanTap("PuzzlesButton"));
    // Twelve toys are TOY_1000 to TOY_1011, so this is the thirteenth, the one that opens the
    // gallery.
    PlayerManager::Instance()->GrantItem("TOY_1012");
    EXPECT_TRUE(CanTap("PuzzlesButton"));

    const auto gallery = PopupManager::Find<PopupPuzzleGalleryController>("PopupPuzzleGallery");
    gallery->DEBUG_GivePuzzlePiece();
    EXPECT_EQ(PlayerManager::Instance()->GetPuzzleUnseenPiecesAmount(kSmallPuzzle), 1);
    gallery->DEBUG_ResetPuzzles();
    Step(0.5);
    // The reset must reach the pictures as well: nine pieces, all covered again.
    EXPECT_THAT(PicturesUnder("Pieces"), AllOf(SizeIs(9), Each("puzzles/cover")));
}

}  // namespace
