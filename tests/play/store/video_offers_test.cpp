/*
 * Covers the offers that pay for watching a video: the balloon that flies across the machine and
 * the one shown when the slots are full, and also the coin that marks the collection. Schedules
 * are checked by stepping or skipping game time and asking whether a node is shown. For the
 * layering tests the balloon's flight is stopped and the balloon is moved by hand. Prizes are read
 * from the offer itself before the video starts, then compared with the coins gained.
 */
#include "engine/render/draw_order.h"
#include "engine/render/screen.h"
#include "screens/ads/flying_ad_spawner.h"
#include "shop_test.h"

namespace {

class VideoOffersTest : public ShopTest {
protected:
    static bool IsFlying() { return IsShown("Balloon"); }

    // The difference between two readings of Time().now around the wait; atMost limits the wait
    // itself.
    double SecondsUntil(const std::function<bool()>& condition, double atMost) {
        const double start = Time().now;
        WaitUntil(condition, atMost);
        return Time().now - start;
    }
};

TEST_F(VideoOffersTest, TheBalloonCrossesOnItsScheduleAndRestsAfterAVideo) {
    StartWith(Regular());
    EXPECT_LE(SecondsUntil(IsFlying, 20), 15);
    const float startX = engine::scenes::Find("Balloon")->WorldPosition().x;
    Step(10);
    // The product of two x positions is negative when they lie on opposite sides of zero, so this
    // holds for a balloon from the left and for one from the right.
    EXPECT_LT(startX * engine::scenes::Find("Balloon")->WorldPosition().x, 0) << "past the middle";
    // Ten seconds of the flight have been stepped already, so 5 more make a crossing of about 15.
    EXPECT_NEAR(SecondsUntil([] { return !IsFlying(); }, 10), 5, 0.2);
    EXPECT_GE(SecondsUntil(IsFlying, 361), 179);

    // Seven seconds into a crossing of 15 the balloon is near the middle, where it can be tapped.
    Step(7);
    Tap("FlyingOffer");
    EXPECT_FALSE(IsFlying());
    // Has to be read now, while the offer is still open.
    const int promised = std::stoi(TextAt("PopupConfirmAdWatch/Panel/Amount"));
    Tap("PopupConfirmAdWatch/WatchAd");
    WatchVideo();
    EXPECT_EQ(Coins(), 1000 + promised);
    EXPECT_TRUE(IsOpen("PopupGetCoin"));
    EXPECT_THAT(platform::Prefs().GetString("NextFlyingAd"), testing::StartsWith("-"));

    // Eleven hours after the video no balloon comes. One more hour, twelve in all, ends the rest.
    Restart(11 * kHour);
    EXPECT_FALSE(game->StepUntil(IsFlying, 30));
    Skip(kHour);
    WaitUntil(IsFlying, 80);
}

TEST_F(VideoOffersTest, TheBalloonPassesBehindTheSideButtons) {
    StartWith(Regular().Toys(1, 13));  // Enough for the puzzles.
    WaitUntil(IsFlying, 20);
    Node& balloon = *engine::scenes::Find("Balloon");
    // Stops the flight, which would otherwise carry the balloon away from where the test puts it.
    tween::KillAll(balloon);
    const struct {
        const char* button;
        const char* opens;
    } cases[]{{"TasksButton", "PopupDailyTasks"}, {"SpinButton", "PopupDailySpin"},
              {"ChestButton", "PopupDailyChest"}, {"PuzzlesButton", "PopupPuzzleGallery"},
              {"StoreButton", "PopupStore"},      {"HatsButton", "PopupHatSelector"}};
    // With the balloon right on top of a button, the tap must still reach the button. BackTo()
    // closes the popup so that the next case starts with none open.
    for (const auto& [button, opens] : cases) {
        balloon.SetWorldPosition(engine::scenes::Find(button)->WorldPosition());
        Step(0.1);
        Tap(button);
        EXPECT_THAT(OpenPopups(), testing::ElementsAre(opens)) << button;
        BackTo();
    }
    // Comes last because it leaves the scene, and the balloon with it.
    balloon.SetWorldPosition(engine::scenes::Find("WorldsButton")->WorldPosition());
    Tap("WorldsButton");
    WaitUntil([] { return drive::ActiveScene() == "WorldSelectorScene"; });
}

// Seen through the glass only, it passes behind all of each side of the cabinet: the post, its lights and its
// buttons. Here it is held over the left post.
TEST_F(VideoOffersTest, TheBalloonShowsThroughTheGlassBehindThePostsTheirLightsAndButtons) {
    constexpr float kGlassLeft = 36, kGlassRight = 504;  // In pixels of a screen 540 wide.
    StartWith(Regular());
    WaitUntil(IsFlying, 20);
    Node& balloon = *engine::scenes::Find("Balloon");
    tween::KillAll(balloon);
    balloon.SetWorldPosition(engine::scenes::Find("Bulbs")->Children()[8]->WorldPosition());
    Step(0.1);

    int drawn = 0, lastOfBalloon = -1, firstOfSides = -1;
    for (const auto& [image, placement] : engine::InDrawOrder<Image>()) {
        const std::string path = image->GetNode().Path();
        const bool isSide = path == "Machine/ClawMachine/Frame" || path.starts_with("Machine/ClawMachine/Bulbs/") ||
                            path.starts_with("Canvas/Glass/LeftRail/") || path.starts_with("Canvas/Glass/RightRail/");
        if (path.find("/Balloon/") != std::string::npos) {
            lastOfBalloon = drawn;
            // The part of the image left after clipping. It is then converted to surface pixels,
            // the unit of the glass edges, with one pixel of tolerance.
            const Rect shown = placement.clip.Overlap(placement.toScreen.Bounds(placement.rect));
            if (shown.IsEmpty()) continue;
            const Rect pixels = engine::screen::ToSurface().Bounds(shown);
            EXPECT_GE(pixels.min.x, kGlassLeft - 1) << path << " shows beside the glass";
            EXPECT_LE(pixels.max.x, kGlassRight + 1) << path << " shows beside the glass";
        } else if (isSide && firstOfSides < 0) {
            firstOfSides = drawn;
        }
        ++drawn;
    }
    // Without this check, -1 for a balloon that was never drawn would pass the comparison below.
    // That comparison sets the last balloon image against the first side image, which covers every
    // pair of them.
    ASSERT_GE(lastOfBalloon, 0);
    EXPECT_LT(lastOfBalloon, firstOfSides);
}

TEST_F(VideoOffersTest, NoBalloonComesBeforeTheFifthToy) {
    StartWith(Profile().TutorialDone().Toys(1, 4));
    // With the ten toys of Regular() a balloon comes within 15 seconds, so 30 without one show
    // that four toys hold it back.
    EXPECT_FALSE(game->StepUntil(IsFlying, 30));
}

TEST_F(VideoOffersTest, TheEvenSpawnerMeasuresFromTheLastBalloon) {
    // With no toys the shipped spawner sends no balloon, so the one measured comes from the
    // spawner added below.
    StartWith(Profile().TutorialDone());
    // Set before the new spawner is added, so the time is there whenever it first looks. With the
    // last balloon 589.5 seconds ago and the next due in about 10, the gap is close to 600.
    Player().timeOfLastFlyingAdSeen = platform::Clock().Now().AddSeconds(-589.5);
    const auto shipped = engine::scenes::FindFirst<FlyingAdSpawnerController>();
    auto& even = shipped->GetNode().Add<FlyingAdSpawnerV2Controller>();
    even.leftSpawnPoints = shipped->leftSpawnPoints;
    even.rightSpawnPoints = shipped->rightSpawnPoints;
    even.adButtonPrefab = shipped->adButtonPrefab;

    EXPECT_NEAR(SecondsUntil(IsFlying, 20), 10, 0.2);
    // The new balloon must also have moved the stored time forward, since the next gap is measured
    // from it.
    EXPECT_LT((platform::Clock().Now() - Player().timeOfLastFlyingAdSeen).TotalSeconds(), 1);
}

TEST_F(VideoOffersTest, FullSlotsBringAnOfferThatPaysOnlyForAWholeVideo) {
    // The slots are not full yet; the grab below takes the last place.
    StartWith(Regular().Items({"EGG_001", "EGG_001", "EGG_001"}));
    EXPECT_FALSE(CanTap("VideoForCoins"));
    GrabNearest("Egg");
    Step(1);
    BackTo();
    const int promised = std::stoi(TextAt("FullSlots/Tag/Text"));

    Tap("VideoForCoins");
    Tap("PopupConfirmAdWatch/WatchAd");
    // Breaking the video off pays nothing, and NextFlyingAd is not written either.
    Tap("DeviceSheets/Skip");
    Step(2);
    EXPECT_EQ(Coins(), 1000);
    EXPECT_FALSE(platform::Prefs().HasKey("NextFlyingAd"));

    Tap("VideoForCoins");
    Tap("PopupConfirmAdWatch/WatchAd");
    WatchVideo();
    EXPECT_EQ(Coins(), 1000 + promised);
}

// Full from the first frame, freed by a hatching, full again by a grab, freed by a bought slot.
TEST_F(VideoOffersTest, TheFullSlotsOfferShowsExactlyWhileEverySlotIsTaken) {
    const auto offered = [] { return IsShown("FullSlots/VideoForCoins"); };
    StartWith(Regular().Gems(200).EggInSlot(0, "EGG_003").Items({"EGG_001", "EGG_001"}));
    EXPECT_TRUE(offered());

    // Time enough for the egg in the first slot to be ready, so that tapping Slot1 hatches it and
    // frees the slot.
    Skip(2 * kDay);
    Step(1);
    Tap("Slot1");
    BackTo();
    EXPECT_FALSE(offered()) << "after the hatching";

    GrabNearest("Egg");
    BackTo();
    EXPECT_TRUE(offered()) << "after the grab";

    Tap("Slot2");
    Tap("PopupBuySlot/Buy");
    BackTo();
    EXPECT_FALSE(offered()) << "with a new slot";
}

TEST_F(VideoOffersTest, ACoinMarksTheCollectionWhenAToyHasSomeToGive) {
    // The toy's coins are due an hour from now. The mark is therefore absent at first and appears
    // once the clock has passed that time.
    StartWith(Regular().Record(
        [](PlayerData& player) { player.timeToGetCoinsPerToy["TOY_1000"] = platform::Clock().Now().AddHours(1); }));
    EXPECT_FALSE(IsShown("ToyCoins/Coin"));
    Skip(kHour);
    Step(1);
    EXPECT_TRUE(IsShown("ToyCoins/Coin"));
    Tap("CollectionButton");
    EXPECT_FALSE(IsShown("ToyCoins/Coin"));
}

}  // namespace
