/*
 * Declares a one-method interface for each event, and the handle through which a component holds
 * its listener without owning it. The interfaces' destructors are protected and not virtual, so a
 * listener cannot be deleted through its interface.
 */
#pragma once

#include <concepts>

#include "engine/core/ref.h"

// An object listens by adding the matching listener component, holding itself, to an entity.
#define LISTENER_INTERFACE(Interface, Operation) \
    class Interface {                            \
    public:                                      \
        virtual void Operation() = 0;            \
                                                 \
    protected:                                   \
        ~Interface() = default;                  \
    }

LISTENER_INTERFACE(IFallingPhaseListener, FallingPhase);
LISTENER_INTERFACE(IGrabbingPhaseListener, GrabbingPhase);
LISTENER_INTERFACE(IInteractingPhaseListener, InteractingPhase);
LISTENER_INTERFACE(IMovingPhaseListener, MovingPhase);
LISTENER_INTERFACE(IReturningPhaseListener, ReturningPhase);
LISTENER_INTERFACE(IEggGrabbedListener, EggGrabbed);
LISTENER_INTERFACE(IGemGrabbedListener, GemGrabbed);
LISTENER_INTERFACE(ITouchEndedListener, TouchEnded);
LISTENER_INTERFACE(ITouchMovedListener, TouchMoved);
LISTENER_INTERFACE(ITouchStationaryListener, TouchStationary);
LISTENER_INTERFACE(IGrabButtonPressed, GrabButtonPressed);
LISTENER_INTERFACE(OnUsedListener, OnUsed);

#undef LISTENER_INTERFACE

// A weak handle to a listening object.
template <class Interface>
class Listener {
public:
    // Needed because a value component starts out with an empty value; Get() then gives null.
    Listener() = default;

    // T must be both the interface and an engine object, since the handle needs one to call and
    // the other to follow the object's life. The conversion is implicit, which lets
    // AddMovingPhaseListener(*this) compile.
    template <class T>
    requires std::derived_from<T, Interface> && std::derived_from<T, engine::Object> Listener(T& object)
        : owner_(object), interface_(&object) {}

    // Null once the object is gone.
    Interface* Get() const { return owner_ ? interface_ : nullptr; }

private:
    // The plain interface pointer cannot tell that its object is gone, so Get() asks this
    // reference first.
    engine::Ref<const engine::Object> owner_;
    Interface* interface_ = nullptr;
};
