/*
 * Clamps a value to its range and shows it as the fill's amount and the handle's anchor; touches
 * and drags arrive through SetValue.
 */
#include "engine/widgets/slider.h"

#include "engine/scene/node.h"

namespace engine {

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueWithoutNotify(value);
    // Compares clamped values, so dragging on past an end raises nothing.
    if (value_ != before) onValueChanged.Raise(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = std::clamp(wholeNumbers ? std::round(value) : value, minValue, std::max(minValue, maxValue));
    // In a range of 10 to 30, 15 gives 0.25; an empty range gives 0 instead of dividing by zero.
    const float share = maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0;
    if (fill) fill->fillAmount = share;
    if (handle) handle->SetAnchor({share, 0.5f});
}

void Slider::OnDrag(const Pointer& pointer) {
    const Rect track = GetNode().LocalRect();
    SetValue(Lerp(minValue, maxValue, (ToLocal(pointer.position).x - track.min.x) / track.Size().x));
}

}  // namespace engine
