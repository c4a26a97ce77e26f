/*
 * Switches an island between its locked and unlocked look and plays the unlocking animations. Both
 * animations meet in Reveal, which unlocks the land and sets off confetti and sound, and both
 * finish through EndWith, which runs the caller's callback last.
 */
#include "screens/worlds/world_display_controller.h"

#include "screens/worlds/apply_shader.h"
#include "services/audio/audio_manager.h"

namespace {

constexpr float kBuildUpSeconds = 0.9f;
constexpr float kAfterglowSeconds = 1.3f;
constexpr float kBlinkSeconds = 0.1f;
constexpr float kSuspenseSeconds = 0.31f;
constexpr float kAdmireSeconds = 0.6f;

// The pause lets the player see the result before the callback runs; an empty callback is skipped.
void EndWith(const Sequence& sequence, WorldDisplayController::Action action) {
    sequence.AppendInterval(kAdmireSeconds);
    if (action) sequence.AppendCallback(std::move(action));
}

}  // namespace

void WorldDisplayController::DisplayWorld(bool isUnlocked) {
    (shaderController ? shaderController : landContainer->Get<ApplyShader>())->HasShader(!isUnlocked);
    if (padlock) padlock->SetActive(!isUnlocked);
}

// The light takes 0.9 s to rise and 1.3 s to fade, and with the 0.6 s pause the callback comes
// after 2.8 s.
void WorldDisplayController::DoSmoothAnimation(Action onFinishAnimations) {
    DisplayWorld(true);
    Image& light = *flash->SetActive(true).Get<Image>();
    light.color.a = 0;
    EndWith(Sequence(*this)
                .Append(tween::Fade(light, 1, kBuildUpSeconds))
                .AppendCallback([this] {
                    Reveal();
                    AudioManager::Instance()->EaseMusicPlayback({}, 1);
                })
                .Append(tween::Fade(light, 0, kAfterglowSeconds)),
            std::move(onFinishAnimations));
}

void WorldDisplayController::DoFlashyAnimation(Action onFinishAnimations) {
    // The smooth animation leaves the light transparent, so the blinks need it opaque again.
    flash->SetActive(false).Get<Image>()->color.a = 1;
    const Sequence sequence(*this);
    sequence.Append(tween::ShakeScale(*landContainer, {.duration = kBuildUpSeconds, .vibrato = 20}));
    // Two blinks: 0.1 s lit and 0.1 s dark, then 0.1 s lit and 0.31 s dark.
    for (const float darkSeconds : {kBlinkSeconds, kSuspenseSeconds}) {
        sequence.AppendCallback([this] { flash->SetActive(true); }).AppendInterval(kBlinkSeconds);
        sequence.AppendCallback([this] { flash->SetActive(false); }).AppendInterval(darkSeconds);
    }
    EndWith(sequence.AppendCallback([this] { Reveal(); }), std::move(onFinishAnimations));
}

void WorldDisplayController::DebugUnlockWithFanfare() {
    debugUsed = !debugUsed;
    if (debugUsed) return DoSmoothAnimation({});
    // A sequence still running would reveal the island after it is locked again.
    tween::KillAll(*this);
    DisplayWorld(false);
    confetti->SetActive(false);
    flash->SetActive(false);
}

void WorldDisplayController::Reveal() {
    DisplayWorld(true);
    confetti->SetActive(true);
    PlaySound("EggHatching");
}
