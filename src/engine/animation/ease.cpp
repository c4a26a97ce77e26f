#include "engine/animation/ease.h"

#include "engine/core/math.h"

namespace engine {
namespace {

float InBounce(float t) {
    // Parabolas, each half as wide and a quarter as high as the one before.
    const float x = (1 - t) * 2.75f;
    if (x < 1) return 1 - x * x;
    const float halfWidth = x < 2 ? 0.5f : x < 2.5f ? 0.25f : 0.125f;
    const float fromMiddle = x - (3 - 3 * halfWidth);
    return halfWidth * halfWidth - fromMiddle * fromMiddle;
}

// The In form of each curve, in the order of the enumeration.
constexpr float (*kCurves[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3f); },
    InBounce,
};

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0 || t >= 1 || ease == Ease::Linear) return Clamp01(t);
    const int index = static_cast<int>(ease) - 1;
    const auto in = kCurves[index / 3];
    if (index % 3 == 0) return in(t);
    if (index % 3 == 1) return 1 - in(1 - t);
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace engine
