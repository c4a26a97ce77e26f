#pragma once

#include "engine/input/touch_target.h"
#include "engine/scene/node.h"

namespace engine {

class Button : public TouchTarget {
public:
    Event<> onClick;
    // Optional: the child that holds all that is seen. It sinks under the finger, and is grey while disabled.
    Ref<Node> face;

    void SetInteractable(bool interactable) override;

    bool IsControl() const override { return true; }
    void OnDisable() override { Sink(false); }
    void OnPointerDown(const Pointer&) override { Sink(true); }
    void OnPointerUp(const Pointer&) override { Sink(false); }
    void OnPointerClick(const Pointer&) override { onClick.Raise(); }

private:
    void Sink(bool down);
};

// A button that is on or off.
class Toggle : public Button {
public:
    Event<bool> onValueChanged;
    Ref<Node> shownWhenOn;
    Ref<Node> shownWhenOff;

    bool IsOn() const { return on_; }
    void SetOn(bool on);  // Raises onValueChanged when that is a change.
    void SetOnWithoutNotify(bool on);

    void OnCreate() override { SetOnWithoutNotify(on_); }
    void OnPointerClick(const Pointer& pointer) override;

private:
    bool on_ = false;
};

}  // namespace engine
