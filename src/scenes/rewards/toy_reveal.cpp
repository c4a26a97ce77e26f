/*
 * Drives the whole show from one clock that reads 0 at the burst and is negative before it. Play
 * dresses the nodes for the toy and its egg, then restarts the routine. Run adds each frame's
 * delta to the clock, sets off the sound and the particles, and hands the time to PoseEgg and
 * PoseToy. These work out every pose from the time, not from the pose before, so a replay needs no
 * reset of them.
 */
#include "scenes/rewards/toy_reveal.h"

#include "services/audio/audio_manager.h"

namespace {

constexpr float kShakeSeconds = 0.7f;
constexpr float kCrackSeconds = 0.15f;  // The sound cracks for this long before it pops.
constexpr float kEggDrop = 100;
constexpr float kEggZoom = 1.2f;
// Has to outlast every stretch in the poses: the toy takes until 0.9, and a fifth star lands at
// 0.2 + 4 * 0.13 + 0.3 = 1.02. A sixth would need 1.15.
constexpr float kSettleSeconds = 1.1f;

// How far a stretch of the show has come, from 0 to 1.
float Progress(float time, float start, float seconds, Ease ease = Ease::Linear) {
    return Eased(ease, (time - start) / seconds);
}

Color LightOf(const std::string& rarity) {
    if (rarity == "RARE") return Color::Hex(0x9fd8ff);
    if (rarity == "EPIC") return Color::Hex(0xd2b0ff);
    if (rarity == "LEGENDARY") return Color::Hex(0xffc23e);
    return Color::Hex(0xffe680);
}

}  // namespace

void ToyReveal::Play(const Toy& shown, const Egg* from) {
    light = LightOf(shown.rarity);
    rays->color = light;
    egg->SetActive(from != nullptr);
    if (from) {
        eggWhole->sprite = from->assetPath;
        eggTop->sprite = from->assetPath + "_top";
        eggBottom->sprite = from->assetPath + "_bottom";
    }
    for (const Ref<ParticleSystem> burst : bursts) burst->Clear();
    // A show still running would pose the same nodes from its own clock, so it stops before the
    // new one starts.
    StopAllRoutines();
    StartRoutine(Run(from ? -kShakeSeconds : 0));
}

Routine ToyReveal::Run(float from) {
    bool hasCracked = false;
    bool hasBurst = false;
    for (float time = from;; time += Time().delta) {
        // Without an egg the clock starts at 0, past both marks, so the crack and the burst come
        // in the same frame.
        if (time >= -kCrackSeconds && !std::exchange(hasCracked, true)) PlaySound("EggHatching");
        if (time >= 0 && !std::exchange(hasBurst, true)) {
            for (const Ref<ParticleSystem> burst : bursts) burst->Play();
        }
        PoseEgg(time);
        PoseToy(time);
        // Checked after the poses, so that the last frame shows them finished even when its time
        // overshoots.
        if (time >= kSettleSeconds) co_return;
        co_await NextFrame();
    }
}

void ToyReveal::PoseEgg(float time) {
    static const Curve kRock{{0, 0},      {0.12f, 7},   {0.26f, -9}, {0.4f, 12}, {0.52f, -14},
                             {0.64f, 16}, {0.74f, -16}, {0.84f, 10}, {0.92f, 0}};
    static const Curve kSquash{{0.7f, 0}, {0.95f, 0.16f}, {1, 0}};
    const float strain = Progress(time, -kShakeSeconds, kShakeSeconds);
    egg->SetRotation(kRock(strain)).SetScale({1 + kSquash(strain), 1 - kSquash(strain)});

    const float flight = Progress(time, 0, 0.45f, Ease::OutCubic);
    eggTop->GetNode().SetPosition(Vec2(-130, 150) * flight).SetRotation(55 * flight);
    eggBottom->GetNode().SetPosition(Vec2(120, -90) * flight).SetRotation(35 * flight);
    eggWhole->color.a = time < 0 ? 1 : 0;
    // The halves stay opaque until 0.12 and are gone by 0.37, before their flight ends at 0.45.
    eggTop->color.a = eggBottom->color.a = time < 0 ? 0 : 1 - Progress(time, 0.12f, 0.25f);

    flash->color.a = time < 0 ? 0 : 1 - Progress(time, 0, 0.35f);
    flash->GetNode().SetScale(1 + 1.4f * flight);
}

void ToyReveal::PoseToy(float time) {
    constexpr float kFirstStar = 0.2f, kStarSpacing = 0.13f;
    // The egg has the middle of the panel to itself; the toy moves up to make room for its name.
    const float risen = Progress(time, 0, 0.3f, Ease::OutCubic);
    stage->SetY(-kEggDrop * (1 - risen)).SetScale(engine::Lerp(kEggZoom, 1.0f, risen));
    // Grows to 0.8 while the egg shakes and gains the rest after the burst; with no egg it starts
    // at 0.8.
    halo->SetScale(0.8f * Progress(time, -kShakeSeconds, kShakeSeconds) +
                   0.2f * Progress(time, 0, 0.4f, Ease::OutBack));
    backdropRays->color = light.WithAlpha(0.4f * Progress(time, 0, 0.4f));
    toy->SetScale(time < 0 ? 0 : engine::Lerp(0.35f, 1.0f, Progress(time, 0, 0.9f, Ease::OutElastic)));
    for (int i = 0; i < stars->ChildCount(); ++i) {
        const float landed = Progress(time, kFirstStar + kStarSpacing * static_cast<float>(i), 0.3f, Ease::OutBack);
        stars->Child(i).SetScale(landed).SetRotation(90 * (1 - landed));
    }
    words->alpha = Progress(time, 0.1f, 0.25f);
    button->SetActive(time > 0.3f).SetScale(Progress(time, 0.3f, 0.3f, Ease::OutBack));
}
