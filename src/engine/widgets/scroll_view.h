#pragma once

#include "engine/input/touch_target.h"
#include "engine/scene/node.h"

namespace engine {

// Slides `content` within its node, with inertia and springy ends. The content is a child whose anchor and pivot are
// at the top (or the left, when horizontal); the node should also carry a Clip.
class ScrollView : public TouchTarget {
public:
    Ref<Node> content;
    bool horizontal = false;
    Event<float> onScrolled;  // With the new offset.

    float Offset() const;  // From the start of the content, in its units.
    float MaxOffset() const;
    void ScrollTo(float offset);
    void ScrollToShow(const Node& item);

    bool TakesDrags() const override { return true; }
    void OnDisable() override;
    void OnLateFrame() override;
    void OnBeginDrag(const Pointer&) override { dragging_ = true; }
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer&) override { dragging_ = false; }
    void OnWheel(float notches) override;

private:
    void SetOffset(float offset);
    float Overshoot() const { return Offset() - std::clamp(Offset(), 0.0f, MaxOffset()); }

    bool dragging_ = false;
    float velocity_ = 0;
    float lastOffset_ = 0;
};

}  // namespace engine
