#pragma once

#include "engine/ecs/reactive_system.h"
#include "gameplay/entities/contexts.h"

// The base of the claw game's reactive systems.
class ReactiveClawSystem : public engine::ecs::ReactiveSystem<Entity> {
protected:
    // Names one of the three contexts: &Contexts::game.
    using Source = std::unique_ptr<Context> Contexts::*;

    ReactiveClawSystem(Contexts& contexts, Source source, engine::ecs::Matcher trigger,
                       engine::ecs::GroupEvent event = engine::ecs::GroupEvent::Added)
        : ReactiveSystem(*(contexts.*source), trigger, event), _contexts(contexts) {}

    Context& Game() const { return *_contexts.game; }
    Context& Input() const { return *_contexts.input; }

private:
    Contexts& _contexts;
};
