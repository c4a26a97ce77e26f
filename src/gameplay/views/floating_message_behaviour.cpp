/*
 * Pops a bubble up beside its target entity, follows it and fades out. OnEnable hides the bubble
 * by its scale, Init starts the tweens once the entity is linked, and Place updates the position
 * in each late frame.
 */
#include "gameplay/views/floating_message_behaviour.h"

#include "gameplay/entities/contexts.h"
#include "gameplay/views/canvas_utility.h"

namespace {

constexpr float kDefaultLifetime = 4;
constexpr float kPopSeconds = 0.2f;
constexpr float kFadeDelay = 3;
constexpr float kFadeSeconds = 0.5f;

// The bubbles said so far in this run.
struct SaidCount {
    std::uint64_t said = 0;
};

}  // namespace

void FloatingMessageBehaviour::OnEnable() {
    BaseBehaviour::OnEnable();
    GetNode().SetScale(0);
    // The fade leaves alpha at 0, so a bubble enabled again needs it restored.
    GetNode().Get<CanvasGroup>()->alpha = 1;
}

void FloatingMessageBehaviour::Init() {
    Entity& message = LinkedEntity();
    Context& game = *_link->context();
    _target = EntityIndexContextExtensions::GetEntityWithId(game, message.targetEntityId().value);
    if (!_target) {
        message.IsDestroy(true);
        return;
    }
    _canvasRect = game.canvas().value->GetNode();
    saidAs_ = ++RunLocal<SaidCount>().said;
    // Must precede the facing below, since it sets position: a target at canvas x -120 gives -1
    // and a scale of (-1, 1).
    Place();
    if (!message.hasLifeTime()) message.AddLifeTime(kDefaultLifetime);

    // The bubble is mirrored on the left half, and its text mirrored back.
    const Vec2 facing(position, 1);
    _text->SetText(message.text().value);
    _text->GetNode().SetScale(facing);
    tween::Scale(GetNode(), facing, kPopSeconds).SetEase(Ease::OutBack);
    // Alpha reaches 0 at 3 + 0.5 = 3.5 seconds, before the default lifetime of 4 runs out.
    tween::Fade(*GetNode().Get<CanvasGroup>(), 0, kFadeSeconds).SetDelay(kFadeDelay);
}

bool FloatingMessageBehaviour::Showing() const {
    return IsLinked() && GetNode().Get<CanvasGroup>()->alpha > 0;
}

void FloatingMessageBehaviour::Place() {
    // Without a target view the bubble keeps its last place and side.
    if (!_target || !_target->hasView()) return;
    const Vec2 onCanvas = CanvasUtility::WorldToViewPort(_target->view().value->position(), *_canvasRect);
    position = onCanvas.x > 0 ? 1 : -1;
    GetNode().SetPosition(onCanvas);
}
