/*
 * Calls listener interfaces when entities gain a trigger component. One template covers most
 * kinds: its arguments fix the trigger, the listener component, the context of each and the method
 * to call, and the aliases fill these in for touches, phases and grabs. Filter decides which
 * triggering entities count, and React then walks the listener group obtained at construction.
 * Used entities have a system of their own, because there the listener must share the entity's id.
 */
#pragma once

#include "gameplay/systems/claw_system.h"

// Calls every listener of one kind once in each pass in which an entity gained the trigger component. That entity
// counts only while it has all of `Required` and, with `SkipsDestroyed`, is not flagged Destroy.
template <auto TriggerContext, class Trigger, auto ListenerContext, class ListenerComponent, auto Operation,
          bool SkipsDestroyed = false, class... Required>
class NotifySystem : public ReactiveClawSystem {
public:
    // Trigger and listeners may live in different contexts: the grab button is pressed in Input,
    // while its listeners are entities of Game.
    explicit NotifySystem(Contexts& contexts)
        : ReactiveClawSystem(contexts, TriggerContext, {.allOf = engine::ecs::MaskOf(Trigger::kIndex)}),
          _listeners((contexts.*ListenerContext)->GetGroup({.allOf = engine::ecs::MaskOf(ListenerComponent::kIndex)})) {
    }

private:
    bool Filter(const Entity& entity) const override {
        // With no Required types the fold gives true, so the touch systems accept whatever was
        // collected.
        return (entity.Has<Required>() && ...) && !(SkipsDestroyed && entity.isDestroy());
    }

    // The triggering entities go unused: three eggs grabbed in one pass still give each listener a
    // single call.
    void React(const Entities&) override {
        for (const EntityPtr& entity : _listeners->GetEntities()) {
            // A listener called earlier in this loop may have taken the component from a later
            // entity, so it is checked again before Get.
            auto* listener = entity->Has<ListenerComponent>() ? entity->Get<ListenerComponent>().value.Get() : nullptr;
            if (listener) engine::Guarded(*this, [&] { (listener->*Operation)(); });
        }
    }

    GroupPtr _listeners;
};

template <class Touch, class ListenerComponent, auto Operation>
using NotifyTouchSystem = NotifySystem<&Contexts::input, Touch, &Contexts::input, ListenerComponent, Operation>;

// Phase serves as trigger and as Required, so a phase that was gained and lost again before this
// system ran notifies nobody. Entities flagged Destroy are skipped by default; the returning phase
// passes false and is announced even then.
template <class Phase, class ListenerComponent, auto Operation, bool SkipsDestroyed = true>
using NotifyPhaseSystem =
    NotifySystem<&Contexts::game, Phase, &Contexts::game, ListenerComponent, Operation, SkipsDestroyed, Phase>;

// Gaining Grabbed is the trigger, and Kind selects among the grabbed: an entity with Item and Egg
// but no Gem reaches the egg listeners alone.
template <class Kind, class ListenerComponent, auto Operation>
using NotifyGrabbedSystem = NotifySystem<&Contexts::game, GrabbedComponent, &Contexts::game, ListenerComponent,
                                         Operation, false, ItemComponent, GrabbedComponent, Kind>;

using NotifyTouchStationaryListenersSystem =
    NotifyTouchSystem<TouchStationaryComponent, TouchStationaryListenerComponent,
                      &ITouchStationaryListener::TouchStationary>;
using NotifyTouchMovedListenersSystem =
    NotifyTouchSystem<TouchMovedComponent, TouchMovedListenerComponent, &ITouchMovedListener::TouchMoved>;
using NotifyTouchEndedListenersSystem =
    NotifyTouchSystem<TouchEndedComponent, TouchEndedListenerComponent, &ITouchEndedListener::TouchEnded>;
using NotifyGrabButtonPressedListenersSystem =
    NotifySystem<&Contexts::input, GrabButtonPressedComponent, &Contexts::game, GrabButtonPressedListenerComponent,
                 &IGrabButtonPressed::GrabButtonPressed>;
using NotifyGrabbingPhaseListenersSystem =
    NotifyPhaseSystem<GrabbingPhaseComponent, GrabbingPhaseListenerComponent, &IGrabbingPhaseListener::GrabbingPhase>;
using NotifyReturningPhaseListenersSystem = NotifyPhaseSystem<ReturningPhaseComponent, ReturningPhaseListenerComponent,
                                                              &IReturningPhaseListener::ReturningPhase, false>;
using NotifyFallingPhaseListenersSystem =
    NotifyPhaseSystem<FallingPhaseComponent, FallingPhaseListenerComponent, &IFallingPhaseListener::FallingPhase>;
using NotifyMovingPhaseListenersSystem =
    NotifyPhaseSystem<MovingPhaseComponent, MovingPhaseListenerComponent, &IMovingPhaseListener::MovingPhase>;
using NotifyInteractivePhaseListenersSystem =
    NotifyPhaseSystem<InteractingPhaseComponent, InteractingPhaseListenerComponent,
                      &IInteractingPhaseListener::InteractingPhase>;
using NotifyEggGrabbedListenerSystem =
    NotifyGrabbedSystem<EggComponent, EggGrabbedListenerComponent, &IEggGrabbedListener::EggGrabbed>;
using NotifyGemGrabbedListenerSystem =
    NotifyGrabbedSystem<GemComponent, GemGrabbedListenerComponent, &IGemGrabbedListener::GemGrabbed>;

// Tells the listeners that have a used entity's id.
class NotifyOnUsedListenersSystem : public ReactiveClawSystem {
public:
    explicit NotifyOnUsedListenersSystem(Contexts& contexts);

private:
    // React reads the id of each used entity, so those without one must be dropped here.
    bool Filter(const Entity& entity) const override { return entity.hasEntityId(); }
    void React(const Entities& used) override;

    // Requires EntityId too, so React can compare ids without asking each candidate.
    GroupPtr _listeners;
};
