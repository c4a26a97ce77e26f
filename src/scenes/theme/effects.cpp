/*
 * Gives nodes motion that runs by itself, either as particles or as an endless pose. Spin, Pulse
 * and Bob each pass a pose to Loop, which plays it on an Animator added to the same node. Each
 * pose writes one property outright, so anything else that sets that property is overwritten while
 * the loop runs.
 */
#include "scenes/theme/effects.h"

namespace theme {
namespace {

// The pose gets the share of the loop that has passed, from 0 to 1, not seconds. It has to end
// where it began, or the motion jumps at each repeat.
Animator& Loop(Node& node, float seconds, std::function<void(float)> pose) {
    return node.Add<Animator>().AddState({.name = "loop", .length = seconds, .loop = true, .pose = std::move(pose)});
}

// One full swing: 0 at the start, 1 at a quarter, -1 at three quarters and 0 again at the end.
float Wave(float t) {
    return std::sin(2 * engine::kPi * t);
}

}  // namespace

Image& Rays(Node& parent, const At& at, Color tint) {
    constexpr float kSecondsATurn = 18;
    Image& rays = Picture(parent, "Rays", "Ui/rays", at, tint);
    Spin(rays.GetNode(), kSecondsATurn);
    return rays;
}

ParticleSystem& Confetti(Node& parent, const At& at) {
    // The burst fans upwards between 15 and 165 degrees, then gravity and drag bring it down.
    return Group(parent, "Confetti", at)
        .Add<ParticleSystem>(ParticleSystem::Settings{.sprites = {"Particles/confetti", "Particles/sparkle"},
                                                      .colors = {kPink, kGold, kGreen, kMint, kBlue, kViolet},
                                                      .burst = 60,
                                                      .duration = 2,
                                                      .area = at.size,
                                                      .lifetime = {1.2f, 2},
                                                      .speed = {300, 1000},
                                                      .direction = {15, 165},
                                                      .size = {16, 26},
                                                      .spin = {-400, 400},
                                                      .gravity = 750,
                                                      .drag = 2.2f});
}

ParticleSystem& Sparkles(Node& parent, const At& at) {
    // The area is taken from at.size, not from the finished node, so pass a place with a size
    // rather than only margins.
    return Group(parent, "Sparkles", at)
        .Add<ParticleSystem>(ParticleSystem::Settings{.sprites = {"Particles/sparkle"},
                                                      .colors = {kWhite, kLemon},
                                                      .rate = 5,
                                                      .loop = true,
                                                      .area = at.size,
                                                      .speed = {4, 16},
                                                      .spin = {-60, 60},
                                                      .endScale = 0.4f});
}

Animator& Spin(Node& node, float secondsATurn) {
    // A whole turn ends at -360, which looks the same as 0, so the repeat is seamless.
    return Loop(node, secondsATurn, [&node](float t) { node.SetRotation(-360 * t); });
}

Animator& Pulse(Node& node, float amount, float seconds) {
    // With the default amount the scale runs between 0.95 and 1.05 around 1, whatever scale the
    // node had before.
    return Loop(node, seconds, [&node, amount](float t) { node.SetScale(1 + amount * Wave(t)); });
}

Animator& Bob(Node& node, float height, float seconds) {
    // The resting height is read once, when Bob is called, so place the node first. Resting at 100
    // with a height of 6, it moves between 94 and 106.
    return Loop(node, seconds,
                [&node, height, rest = node.Position().y](float t) { node.SetY(rest + height * Wave(t)); });
}

}  // namespace theme
