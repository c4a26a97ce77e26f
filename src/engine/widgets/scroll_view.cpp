/*
 * Moves the content node and reads the offset back from its position, so there is no second copy
 * to keep in step. Drags and inertia go through SetOffset, which does not clamp and lets the
 * content pass its ends; ScrollTo clamps. OnLateFrame measures speed during a drag, then springs
 * back or coasts.
 */
#include "engine/widgets/scroll_view.h"

#include "engine/core/frame_time.h"
#include "engine/widgets/layout.h"

namespace engine {
namespace {

constexpr float kFriction = 3;
constexpr float kSpring = 14;
constexpr float kResistanceBeyondEnd = 0.35f;
constexpr float kStopSpeed = 8;
constexpr float kWheelStep = 70;

}  // namespace

float ScrollView::Offset() const {
    // Scrolling forward moves the content left, to negative x, or up, to positive y.
    return horizontal ? -content->Position().x : content->Position().y;
}

float ScrollView::MaxOffset() const {
    return std::max(0.0f, (content->Size() - GetNode().Size())[horizontal ? 0 : 1]);
}

void ScrollView::SetOffset(float offset) {
    if (offset == Offset()) return;
    horizontal ? content->SetX(-offset) : content->SetY(offset);
    onScrolled.Raise(offset);
}

void ScrollView::ScrollTo(float offset) {
    // Sizes must be fresh before MaxOffset is read.
    UpdateLayout();
    velocity_ = 0;
    SetOffset(std::clamp(offset, 0.0f, MaxOffset()));
}

void ScrollView::ScrollToShow(const Node& item) {
    UpdateLayout();
    const Vec2 itemCentre = item.ToWorld().Point(item.LocalRect().Centre());
    const Vec2 away = GetNode().ToWorld().Inverse().Point(itemCentre) - GetNode().LocalRect().Centre();
    // An item 200 below the view's centre has y of -200 and so adds 200 to the offset.
    ScrollTo(Offset() + (horizontal ? away.x : -away.y));
}

void ScrollView::OnDisable() {
    dragging_ = false;
    velocity_ = 0;
}

void ScrollView::OnDrag(const Pointer& pointer) {
    // Converting both ends turns the pointer's movement into the view's own units.
    const Vec2 moved = ToLocal(pointer.position) - ToLocal(pointer.position - pointer.delta);
    SetOffset(Offset() + (horizontal ? -moved.x : moved.y) * (Overshoot() == 0 ? 1 : kResistanceBeyondEnd));
}

void ScrollView::OnWheel(float notches) {
    ScrollTo(Offset() - notches * kWheelStep);
}

void ScrollView::OnLateFrame() {
    const float delta = std::min(Time().realDelta, 0.1f);
    if (delta <= 0) return;
    const float overshoot = Overshoot();
    if (dragging_) {
        velocity_ = Lerp(velocity_, (Offset() - lastOffset_) / delta, 0.5f);
    } else if (overshoot != 0) {
        velocity_ = 0;
        const float end = std::clamp(Offset(), 0.0f, MaxOffset());
        // The overshoot decays by elapsed time rather than by frame: at 60 frames a second, 100
        // becomes about 79 after one. Below half a unit it snaps, as the decay alone would never
        // quite arrive.
        SetOffset(std::abs(overshoot) < 0.5f ? end : end + overshoot * std::exp(-kSpring * delta));
    } else if (std::abs(velocity_) > kStopSpeed) {
        SetOffset(Offset() + velocity_ * delta);
        velocity_ *= std::exp(-kFriction * delta);
    }
    // Kept up outside drags too, so a new drag does not start with a false jump in speed.
    lastOffset_ = Offset();
}

}  // namespace engine
