/*
 * Reads the engine's record of played music and sounds to check what a started, muted or reset
 * game plays. Each Take collects what has been noted so far, so a test takes and drops the older
 * entries before the step it wants to judge.
 */
#include "engine/audio/play_record.h"
#include "engine/scene/scenes.h"
#include "foundation/data/dao.h"
#include "platform/preferences.h"
#include "services/audio/audio_manager.h"
#include "support/play_test.h"

namespace {

using engine::audio::Played;
using testing::ElementsAre, testing::IsEmpty;
using SoundTest = PlayTest;

TEST_F(SoundTest, TheMachinePlaysItsWorldsMusicUnlessTheSettingsSayNo) {
    StartWith(Profile().TutorialDone());
    Step(0.2);
    EXPECT_THAT(Played().music.Take(), ElementsAre("world_1"));
    for (const auto& machine : DAO::Data().Areas.Machine) {
        EXPECT_TRUE(engine::AudioClip::Find("Audio/Music/" + machine.backgroundMusic)) << machine.id;
    }

    // The switches are stored as text, and the restart makes the game start with them already off.
    platform::Prefs().SetString("musicOn", "False");
    platform::Prefs().SetString("sfxOn", "False");
    Restart();
    Played().sounds.Take();
    Step(0.2);
    PlaySound("Claw");

    EXPECT_THAT(Played().music.Take(), IsEmpty());
    EXPECT_THAT(Played().sounds.Take(), IsEmpty());
}

TEST_F(SoundTest, AResetLeavesNoMusicWaitingForEver) {
    StartWith(Profile().TutorialDone());
    Step(0.2);
    // Drops the world_1 entry of the start, so that the last check can expect exactly one entry:
    // the music of the reloaded scene, and no world_3 left over from before the load.
    Played().music.Take();
    AudioManager::Instance()->Reset();
    AudioManager::Instance()->PlayMusic("world_3");

    engine::scenes::Load("MainScene");
    Step(0.5);

    EXPECT_THAT(Played().music.Take(), ElementsAre("world_1"));
}

}  // namespace
