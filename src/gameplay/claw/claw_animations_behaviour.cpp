#include "gameplay/claw/claw_animations_behaviour.h"

#include "gameplay/entities/contexts.h"

void ClawAnimationsBehaviour::Init() {
    _animator = GetNode().Get<Animator>();
    // The claw entity's own listener components belong to her other behaviours.
    Entity& listener = _link->context()->CreateEntity().AddParentEntityId(LinkedEntity().entityId().value);
    listener.AddGrabbingPhaseListener(*this).AddFallingPhaseListener(*this);
    listener.AddMovingPhaseListener(*this).AddInteractingPhaseListener(*this);
}
