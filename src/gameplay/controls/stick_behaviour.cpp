/*
 * Keeps one Input entity that carries the stick's position, its used flag and its three touch
 * listeners. A press sets the flag, moved and stationary touches then lean the stick, and the end
 * of the touch clears the flag and springs it back. The first use also moves the tutorial on from
 * step 0 and brings in the grab button.
 */
#include "gameplay/controls/stick_behaviour.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "foundation/boot/initialization_manager.h"
#include "foundation/player/player_manager.h"
#include "gameplay/entities/contexts.h"

namespace {

constexpr float kLeanSeconds = 0.3f;
constexpr float kSpringBackSeconds = 0.2f;
constexpr float kArrowSeconds = 0.25f;

}  // namespace

void StickBehaviour::OnStart() {
    _entity = Contexts::sharedInstance().input->CreateEntity().AddViewportPosition({kViewportX, 0}).Retain();
    _entity->AddTouchEndedListener(*this).AddTouchMovedListener(*this).AddTouchStationaryListener(*this);
    _arrowShown = tutorialArrowContainer->IsActive();

    InitializationManager::WhenReady(*this, [this] {
        Button->SetActive(PlayerManager::Instance()->IsTutorialDone());
        ShowArrow(PlayerManager::Instance()->GetTutorialStep() == 0);
    });
}

void StickBehaviour::OnPointerDown(const Pointer&) {
    // A press can come before OnStart has made the entity, or after the entity has been destroyed.
    if (_entity && _entity->IsAlive()) _entity->IsStickUsed(true);
}

void StickBehaviour::TouchEnded() {
    // Cleared on the entity itself: Context::IsStickUsed(false) would destroy the entity, along
    // with its position and listeners.
    _entity->IsStickUsed(false);
    LeanTo(0, kSpringBackSeconds);
}

void StickBehaviour::UpdateStick() {
    if (!_entity->isStickUsed()) return;
    const float x = engine::Camera::ScreenToViewport(engine::input::LastTouchPosition()).x;
    // With the stick at 0.61, a finger at 0.4 leans it to +20 degrees, and one at 0.61 or beyond
    // to -20.
    LeanTo(x < _entity->viewportPosition().value.x ? maxRotationAngle : -maxRotationAngle, kLeanSeconds);

    PlayerManager& player = *PlayerManager::Instance();
    // Read before the step advances, since the lines below must all see the same answer.
    const bool firstUse = player.GetTutorialStep() == 0;
    if (firstUse || tutorialArrowContainer->IsActive()) Button->SetActive(true);
    ShowArrow(firstUse);
    if (firstUse) player.AdvanceTutorialStep();
}

void StickBehaviour::LeanTo(float degrees, float seconds) {
    // Touch notices repeat while the finger is down. The first change from 0 to 20 starts a tween;
    // a further call with 20 finds 20 stored and leaves that tween running.
    if (std::exchange(_lean, degrees) == degrees) return;
    tween::KillAll(*_stick);
    tween::Rotate(*_stick, degrees, seconds).SetEase(Ease::OutBack);
}

void StickBehaviour::ShowArrow(bool show) {
    if (std::exchange(_arrowShown, show) == show) return;
    Node& arrow = *tutorialArrowContainer;
    tween::KillAll(arrow);
    // When hiding, the arrow stays active until it has shrunk to nothing.
    tween::Scale(arrow, show ? 1.0f : 0.0f, kArrowSeconds).SetEase(Ease::InBack).OnComplete(arrow, [&arrow, show] {
        arrow.SetActive(show);
    });
}
