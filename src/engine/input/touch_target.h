#pragma once

#include <string_view>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class TouchTarget;

// One finger, real or injected, from its press to its release. Positions are screen points.
struct Pointer {
    int id = 0;
    Vec2 position{};
    Vec2 delta{};  // Since the last move.
    Vec2 pressPosition{};
    Ref<TouchTarget> pressed;
    Ref<TouchTarget> dragged;
    Ref<TouchTarget> over;
    bool dragging = false;
};

// Gives a node an outline other than its rectangle; colliders are such.
class TouchShape {
public:
    virtual bool ContainsLocal(Vec2 point) const = 0;

protected:
    ~TouchShape() = default;
};

// Takes the touches that land on its node; pictures and labels take none. By itself it only keeps them from
// reaching what lies behind. A drag goes to the nearest target, from the pressed one upwards, that takes drags.
class TouchTarget : public Component {
public:
    float padding = 0;  // Reaches this far beyond the node's rectangle.

    // False also while a canvas group above says so. The target then gets no callbacks, but still blocks.
    bool IsInteractable() const;
    virtual void SetInteractable(bool interactable) { interactable_ = interactable; }

    virtual bool Contains(Vec2 local, const Rect& rect) const;
    virtual bool IsControl() const { return false; }  // Something that a player means to touch.
    virtual bool TakesDrags() const { return false; }

    virtual void OnPointerDown(const Pointer&) {}
    virtual void OnPointerUp(const Pointer&) {}
    virtual void OnPointerEnter(const Pointer&) {}
    virtual void OnPointerExit(const Pointer&) {}
    virtual void OnPointerClick(const Pointer&) {}
    virtual void OnBeginDrag(const Pointer&) {}
    virtual void OnDrag(const Pointer&) {}
    virtual void OnEndDrag(const Pointer&) {}
    virtual void OnWheel(float /*notches*/) {}
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    virtual void OnText(std::string_view) {}

protected:
    Vec2 ToLocal(Vec2 screenPoint) const;

    bool interactable_ = true;
};

// A touch target that only tells others, for components that cannot be one themselves.
class TouchArea : public TouchTarget {
public:
    Event<const Pointer&> onDown, onUp, onEnter, onClick, onBeginDrag, onDrag, onEndDrag;

    bool IsControl() const override { return true; }
    bool TakesDrags() const override { return onDrag.HasSubscribers() || onEndDrag.HasSubscribers(); }

    void OnPointerDown(const Pointer& pointer) override { onDown.Raise(pointer); }
    void OnPointerUp(const Pointer& pointer) override { onUp.Raise(pointer); }
    void OnPointerEnter(const Pointer& pointer) override { onEnter.Raise(pointer); }
    void OnPointerClick(const Pointer& pointer) override { onClick.Raise(pointer); }
    void OnBeginDrag(const Pointer& pointer) override { onBeginDrag.Raise(pointer); }
    void OnDrag(const Pointer& pointer) override { onDrag.Raise(pointer); }
    void OnEndDrag(const Pointer& pointer) override { onEndDrag.Raise(pointer); }
};

// A touch that begins on this node or below it is for its targets alone: code that polls the touches never sees it,
// as a game never sees the touches that the device's own sheets answer.
class KeepsTouches : public Component {};

}  // namespace engine
