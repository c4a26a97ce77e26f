/*
 * Puts hats on the claw in the running game and checks how their decorations answer a tap, a grab
 * and an open popup, in sounds, music and pay. The tests begin with empty pockets and full slots,
 * so whatever the player owns afterwards was paid during the test. A new hat gets 0.2 seconds to
 * be set up before it is tapped. Sounds are cleared when read, which lets a test tie a sound to
 * the tap just made.
 */
#include "engine/scene/scenes.h"
#include "foundation/data/dao.h"
#include "gameplay/hats/hat_clicked_particle_emiter.h"
#include "platform/preferences.h"
#include "services/audio/audio_manager.h"
#include "support/machine_test.h"

namespace {

using testing::Contains, testing::ElementsAre, testing::IsEmpty;

class HatDecorationsTest : public MachineTest {
protected:
    // No slot is free, so a grabbed egg falls back and can be grabbed again with the next hat.
    // Reading the sounds drops those of the start.
    void StartIn(const std::string& hatId) {
        StartWith(NoFreeSlot().Coins(0).Gems(0).Hat(hatId).Items({"COIN_01", "GEM_01", "EGG_001"}));
        Sounds();
    }

    // Clears the sounds before the tap, so the result holds the tap's own and can be compared as a
    // complete list.
    std::vector<std::string> TapHat() {
        Sounds();
        Tap("HatDecoration");
        return Sounds();
    }

    // Adds coins and gems, so a payment in either shows as a rise.
    static int Wealth() { return Player().coins + Player().premiumCurrency; }
};

TEST_F(HatDecorationsTest, EveryHatMakesOneClawAndLeavesNothingBehind) {
    StartIn("HAT_000");
    const int entities = EntityCount();
    for (const auto& hat : DAO::Data().Items.Hat) {
        // HAT_011 brings one entity of its own. Wearing it before each hat shows that the next one
        // clears it away; when HAT_011 follows itself, the count must still be one higher and not
        // two.
        Wear("HAT_011");
        Wear(hat.id);
        Step(0.2);
        EXPECT_EQ(Contexts::sharedInstance().game->playerEntity()->entityId().value, hat.minigameAsset);
        EXPECT_EQ(EntityCount(), entities + (hat.id == "HAT_011" ? 1 : 0)) << hat.id;
    }
    Drop();
}

TEST_F(HatDecorationsTest, TappedHatsAnswerWithTheirSounds) {
    // Each row holds the hat and the sounds of its first and second tap. Those with two states
    // alternate, such as in and out; the others repeat.
    const std::array<std::string, 3> cases[]{{"HAT_002", "HatPartyPopper", "HatPartyPopper"},
                                             {"HAT_009", "HatSparkle", "HatSparkle"},
                                             {"HAT_030", "HatDuck", "HatDuck"},
                                             {"HAT_016", "HatFlyPop", "HatFlyPop"},
                                             {"HAT_006", "HatRabbitIn", "HatRabbitOut"},
                                             {"HAT_012", "HatVisorClose", "HatVisorOpen"}};
    StartIn("HAT_000");
    for (const auto& [hat, first, second] : cases) {
        Wear(hat);
        Step(0.2);
        EXPECT_THAT(TapHat(), ElementsAre(first));
        EXPECT_THAT(TapHat(), ElementsAre(second));
    }
}

TEST_F(HatDecorationsTest, SomeHatsAnswerAGrab) {
    StartIn("HAT_000");
    for (const auto& [hat, sound] :
         {std::pair{"HAT_003", "HatPropeller"}, {"HAT_021", "HatToaster"}, {"HAT_024", "HatChick"}}) {
        Wear(hat);
        GrabNearest("Egg");
        EXPECT_THAT(Sounds(), Contains(sound));
    }
}

TEST_F(HatDecorationsTest, TheFigurePaysAndThenRestsForThreeSeconds) {
    StartIn("HAT_011");
    TapHat();
    const int once = Wealth();
    EXPECT_GT(once, 0);
    // The tap after two seconds pays nothing and must not begin the rest anew, or the one that
    // follows half a second later could not pay.
    Step(2);
    TapHat();
    EXPECT_EQ(Wealth(), once);
    Step(0.5);
    TapHat();
    EXPECT_GT(Wealth(), once);
}

TEST_F(HatDecorationsTest, AHatsOwnMusicReplacesTheGamesUntilItIsSwitchedOrTakenOff) {
    StartIn("HAT_010");
    const AudioManager& audio = *AudioManager::Instance();
    EXPECT_THAT(TapHat(), ElementsAre("HatBeatLoop"));
    EXPECT_FALSE(audio.isMusicOn);
    EXPECT_THAT(TapHat(), IsEmpty());
    EXPECT_TRUE(audio.isMusicOn);
    EXPECT_FALSE(audio.UniqueSFXsource->IsPlaying());

    // The loop is playing again when the hat is changed, so the change itself has to stop it and
    // bring the game's music back.
    TapHat();
    Wear("HAT_032");
    Step(0.2);
    EXPECT_TRUE(audio.isMusicOn);
    EXPECT_FALSE(audio.UniqueSFXsource->IsPlaying());

    // With the player's music switched off, ending the hat's loop must not switch it on.
    platform::Prefs().SetString("musicOn", "False");
    EXPECT_THAT(TapHat(), ElementsAre("HatDiscoLoop"));
    TapHat();
    EXPECT_FALSE(audio.isMusicOn) << "the player's setting holds";
}

TEST_F(HatDecorationsTest, UnderAPopupOnlyTheFlyAnswers) {
    StartIn("HAT_000");
    Tap("MenuButton");
    for (const std::string hat : {"HAT_002", "HAT_006", "HAT_010", "HAT_011", "HAT_016"}) {
        Wear(hat);
        Step(0.2);
        Sounds();
        // The popup's shade would take a real touch.
        engine::scenes::FindFirst<HatDecoration>()->OnPointerDown({});
        Step(0.2);
        // Silence is expected of all but HAT_016. The purse is checked after the loop, since
        // HAT_011 would have paid for an accepted press.
        EXPECT_EQ(Sounds().empty(), hat != "HAT_016") << hat;
    }
    EXPECT_EQ(Wealth(), 0);
}

TEST_F(HatDecorationsTest, AToggleThatStartsOnDoesSoEvenUnderAPopup) {
    StartIn("HAT_000");
    Tap("MenuButton");
    auto& toggle = engine::scenes::ActiveTop().AddChild("Toggle").Add<HatClickedParticleEmiter>();
    // The fields are set before time moves on, so the first frames already see a toggle that
    // starts on; no tap is made.
    toggle._sfxName = "HatBeatLoop";
    toggle.isToggle = toggle.startOn = true;
    Step(0.2);
    EXPECT_THAT(Sounds(), Contains("HatBeatLoop"));
    EXPECT_FALSE(AudioManager::Instance()->isMusicOn);
}

}  // namespace
