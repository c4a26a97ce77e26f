/*
 * Grows an arrow from nothing, or shrinks it and then deactivates it.
 */
#include "progression/tutorial/tutorial_arrow.h"

void PopTutorialArrow(Node& arrow, bool show) {
    constexpr float kSeconds = 0.3f;
    // A tween still running would pull the scale against the new one.
    tween::KillAll(arrow);
    if (show) {
        arrow.SetScale(0).SetActive(true);
        tween::Scale(arrow, 1, kSeconds).SetEase(Ease::OutBack);
    } else if (arrow.IsActive()) {
        tween::Scale(arrow, 0, kSeconds).SetEase(Ease::InBack).OnComplete(arrow, [&arrow] { arrow.SetActive(false); });
    }
}
