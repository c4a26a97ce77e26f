#pragma once

#include <functional>

#include "engine/prelude.h"
#include "screens/progress.h"

class DismissAnimationBehaviour;

// Base of the progress toasts.
class FloatingNotifyBehaviour : public Component {
public:
    void SetOnToastPressed(std::function<void()> action) { onToastPressed = std::move(action); }
    void SetProgress(int current, int total);  // A `current` of -1 is the total.
    void OnToastPressed();

    Ref<Label> amountText;
    Ref<Node> icon;
    Ref<Slider> amountCompletedSlider;  // Optional.
    float sliderAnimationDuration = 1.15f;
    Ease sliderEase = Ease::OutElastic;
    Ref<DismissAnimationBehaviour> dismissBehaviour;  // The one on this node unless set.

    void OnEnable() override { MoveBar(); }
    void OnStart() override;

private:
    void MoveBar();

    std::function<void()> onToastPressed;
    Progress progress_;
};
