#pragma once

#include "engine/input/touch_target.h"
#include "engine/widgets/image.h"

namespace engine {

// A value picked along the width of its node.
class Slider : public TouchTarget {
public:
    Event<float> onValueChanged;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Ref<Image> fill;
    Ref<Node> handle;  // A child; it is anchored at the value.

    float Value() const { return value_; }
    void SetValue(float value);  // Raises onValueChanged when that is a change.
    void SetValueWithoutNotify(float value);

    bool IsControl() const override { return true; }
    bool TakesDrags() const override { return true; }
    void OnCreate() override { SetValueWithoutNotify(value_); }
    void OnPointerDown(const Pointer& pointer) override { OnDrag(pointer); }
    void OnDrag(const Pointer& pointer) override;

private:
    float value_ = 0;
};

}  // namespace engine
