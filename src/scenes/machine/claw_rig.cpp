#include "scenes/machine/claw_rig.h"

#include "gameplay/entities/contexts.h"
#include "gameplay/views/view_controller.h"

void ClawRig::OnLateFrame() {
    const EntityPtr claw = Contexts::sharedInstance().game->playerEntity();
    if (!claw || !claw->hasIdlePosition()) return;
    Node& view = claw->view().value->GetNode();

    // The spawn point moves when the window changes its shape.
    const Vec2 spawn = spawnPoint->WorldPosition();
    if (claw->idlePosition().value != spawn) claw->ReplaceIdlePosition(spawn);
    if (claw->isMovingPhase() || claw->isInteractingPhase()) view.SetY(spawn.y);

    const Vec2 offset = trolley->ToWorld().Inverse().Point(view.WorldPosition());
    constexpr float kUnnoticeable = 0.01f;
    trolley->SetX(trolley->Position().x + offset.x);
    // A new size has the whole screen laid out again.
    if (std::abs(cable->Size().y + offset.y) > kUnnoticeable) cable->SetHeight(-offset.y);
}
