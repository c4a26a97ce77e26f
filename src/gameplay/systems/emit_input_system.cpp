/*
 * Creates Input entities from the first touch's phase and movement, and destroys them in Cleanup
 * so that no event carries over into the next pass.
 */
#include "gameplay/systems/emit_input_system.h"

#include "engine/input/input.h"

using engine::TouchPhase;

void EmitInputSystem::Execute() {
    if (engine::input::Touches().empty()) return;
    const engine::Touch touch = engine::input::Touches().front();
    Context& input = *_contexts.input;

    if (touch.phase == TouchPhase::Began) input.CreateEntity().AddTouchBegan(touch.position);
    // One touch can yield two entities: a finger that begins without moving gives TouchBegan and
    // TouchStationary. A Moved finger with a delta of 6 counts as stationary, one with 12 as
    // moved.
    if (touch.phase == TouchPhase::Stationary || glm::length(touch.delta) < minMagnitude) {
        input.CreateEntity().AddTouchStationary(touch.position);
    } else if (touch.phase == TouchPhase::Moved) {
        input.CreateEntity().AddTouchMoved(touch.position);
    }
    if (touch.phase == TouchPhase::Ended) input.CreateEntity().AddTouchEnded(touch.position);
}

void EmitInputSystem::Cleanup() {
    constexpr auto kEvents =
        engine::ecs::AnyOf(InputMatcher::TouchBegan, InputMatcher::TouchEnded, InputMatcher::TouchMoved,
                           InputMatcher::TouchStationary, InputMatcher::Collision);
    Context& input = *_contexts.input;
    for (const EntityPtr& event : input.GetGroup(kEvents)->GetEntities()) input.DestroyEntity(*event);
}
