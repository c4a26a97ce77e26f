#pragma once

namespace engine {

// After Linear, every curve comes as In, Out and InOut, in that order.
// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

// 0 at t <= 0 and 1 at t >= 1; in between it may overshoot.
float Eased(Ease ease, float t);

}  // namespace engine
