/*
 * Builds an egg from a picture, a crown and a speed bolt, and gives each its own animator for one
 * shared behaviour to play. The body's looping poses set rotation and scale outright from the
 * time, so no state depends on what the previous one left behind. The crown hangs on the body and
 * moves with it, while the bolt hangs on the root and stays put when the egg rocks.
 */
#include "scenes/eggs/egg_images.h"

#include <cmath>

#include "progression/eggs/egg_boosters_behaviour.h"
#include "scenes/theme/theme.h"

namespace {

using theme::At;

constexpr float kBig = 1.18f;

// Places a part by shares of its parent, so that it grows with the egg.
Node& Ornament(Node& parent, std::string name, Sprite sprite, Vec2 centre, float share) {
    Node& node = theme::Picture(parent, std::move(name), std::move(sprite), At::Fill()).GetNode();
    // With centre (0.8, 0.88) and share 0.5 the anchors run from (0.55, 0.63) to (1.05, 1.13), so
    // the crown pokes out past the egg's corner. Ornaments start hidden.
    return node.SetAnchors(centre - share / 2, centre + share / 2).SetActive(false);
}

void Breathe(Node& body, float t, float size) {
    // Width gains what height loses, at most 1.8%, and a full sine turn ends where it began, so
    // the loop has no seam.
    const float breath = 0.018f * std::sin(2 * engine::kPi * t);
    body.SetRotation(0).SetScale(Vec2(1 + breath, 1 - breath) * size);
}

void Wobble(Node& body, float t, float size) {
    // The rocking is over at 0.56, before the stretch starts at 0.6. Both curves begin and end at
    // 0, which keeps the loop seamless.
    static const Curve kRock{{0, 0}, {0.08f, 13}, {0.18f, -13}, {0.28f, 10}, {0.38f, -7}, {0.48f, 3}, {0.56f, 0}};
    static const Curve kStretch{{0.6f, 0}, {0.72f, -0.1f}, {0.84f, 0.1f}, {1, 0}};
    body.SetRotation(kRock(t)).SetScale(Vec2(1 - kStretch(t), 1 + kStretch(t)) * size);
}

Animator& AnimateBody(Node& root, Node& body) {
    Animator& animator = root.Add<Animator>();
    // Each egg keeps its loops at a point of its own, so that eggs which came ready together do not rock as one.
    const float phase = engine::random::Cosmetic().Range(0.0f, 1.0f);
    const auto addLoop = [&](const char* name, float seconds, void (*pose)(Node&, float, float), float size) {
        // The shifted time wraps within the loop: at phase 0.7, t = 0.5 poses the body as at 0.2.
        animator.AddState({name, seconds, true,
                           [&body, pose, size, phase](float t) { pose(body, std::fmod(t + phase, 1.0f), size); }});
    };
    addLoop(egg_animation::kIdle, 2.2f, Breathe, 1);
    addLoop(egg_animation::kBigIdle, 2.2f, Breathe, kBig);
    addLoop(egg_animation::kReady, 1.3f, Wobble, 1);
    addLoop(egg_animation::kBigReady, 1.3f, Wobble, kBig);
    return animator.AddState(
        {.name = egg_animation::kGrow,
         .length = 0.8f,
         .pose = [&body](float t) { body.SetScale(engine::Lerp(1.0f, kBig, Eased(Ease::OutElastic, t))); },
         .next = egg_animation::kBigIdle});
}

}  // namespace

void BuildEggImage(Node& root, const std::string& picture) {
    root.Stretch();
    // The low pivot makes the egg rock about a point near its foot.
    Node& body = theme::Picture(root, "Body", picture, At::Fill()).GetNode().SetPivot({0.5f, 0.15f});
    Node& crown = Ornament(body, "Crown", "Icons/crown", {0.8f, 0.88f}, 0.5f).SetRotation(-36);
    Node& bolt = Ornament(root, "Speed", "Icons/boost_speedup", {0.9f, 0.3f}, 0.46f);

    auto& boosters = root.Add<EggBoostersBehaviour>();
    boosters._animator = AnimateBody(root, body);
    boosters._speedupAnimator = theme::Pulse(bolt, 0.12f, 0.5f);
    boosters._crownAnimator =
        crown.Add<Animator>().AddState({.name = egg_animation::kCrown, .length = 0.4f, .pose = [&crown](float t) {
                                            crown.SetScale(Eased(Ease::OutBack, t));
                                        }});
}
