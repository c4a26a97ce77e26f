#include "gameplay/views/floating_message_behaviour.h"

#include "gameplay/entities/contexts.h"
#include "gameplay/views/canvas_utility.h"

namespace {

constexpr float kDefaultLifetime = 4;
constexpr float kPopSeconds = 0.2f;
constexpr float kFadeDelay = 3;
constexpr float kFadeSeconds = 0.5f;
constexpr float kPauseBetweenLines = 0.15f;

}  // namespace

void FloatingMessageBehaviour::OnEnable() {
    BaseBehaviour::OnEnable();
    GetNode().SetScale(0);
    GetNode().Get<CanvasGroup>()->alpha = 1;
    silentFrom_ = 0;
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
    Place();
    if (!message.hasLifeTime()) message.AddLifeTime(kDefaultLifetime);

    // The bubble is mirrored on the left half, and its text mirrored back.
    const Vec2 facing(position, 1);
    _text->SetText(message.text().value);
    _text->GetNode().SetScale(facing);
    const std::optional<double> wait = TurnToSpeak(message);
    if (!wait) {
        message.IsDestroy(true);
        return;
    }
    tween::Scale(GetNode(), facing, kPopSeconds).SetEase(Ease::OutBack).SetDelay(static_cast<float>(*wait));
    tween::Fade(*GetNode().Get<CanvasGroup>(), 0, kFadeSeconds).SetDelay(static_cast<float>(*wait) + kFadeDelay);
}

// She says one thing at a time, each line in full: bubbles over one another would show through as they fade.
std::optional<double> FloatingMessageBehaviour::TurnToSpeak(Entity& message) {
    const double now = Time().now;
    double start = now;
    for (const Ref<FloatingMessageBehaviour> other : GetNode().Parent()->GetAllInChildren<FloatingMessageBehaviour>()) {
        if (other.Get() == this || !other->IsLinked() || other->silentFrom_ <= now) continue;
        if (other->_text->Text() == message.text().value) return std::nullopt;  // Said already, or about to be.
        start = std::max(start, other->silentFrom_ + kPauseBetweenLines);
    }
    const double wait = start - now;
    silentFrom_ = start + std::min(kFadeDelay + kFadeSeconds, message.lifeTime().value);
    message.lifeTime().value += static_cast<float>(wait);
    return wait;
}

void FloatingMessageBehaviour::Place() {
    if (!_target || !_target->hasView()) return;
    const Vec2 onCanvas = CanvasUtility::WorldToViewPort(_target->view().value->position(), *_canvasRect);
    position = onCanvas.x > 0 ? 1 : -1;
    GetNode().SetPosition(onCanvas);
}
