/*
 * Shows a button's state on its face and a toggle's state through two nodes, of which one is
 * active at a time.
 */
#include "engine/widgets/button.h"

#include "engine/widgets/canvas.h"

namespace engine {

void Button::SetInteractable(bool interactable) {
    interactable_ = interactable;
    if (!face) return;
    const Ref<CanvasGroup> group = face->Get<CanvasGroup>();
    (group ? *group : face->Add<CanvasGroup>()).greyed = !interactable;
}

void Button::Sink(bool down) {
    constexpr float kDepth = 3;
    constexpr float kSquash = 0.96f;
    // The resting height is 0, so any other Y given to the face is lost.
    if (face) face->SetY(down ? -kDepth : 0).SetScale(down ? kSquash : 1);
}

void Toggle::SetOn(bool on) {
    if (on == on_) return;
    SetOnWithoutNotify(on);
    onValueChanged.Raise(on);
}

void Toggle::SetOnWithoutNotify(bool on) {
    on_ = on;
    if (shownWhenOn) shownWhenOn->SetActive(on);
    if (shownWhenOff) shownWhenOff->SetActive(!on);
}

void Toggle::OnPointerClick(const Pointer& pointer) {
    // The state changes first, so handlers of onClick already read the new value.
    SetOn(!on_);
    Button::OnPointerClick(pointer);
}

}  // namespace engine
