/*
 * Turns a press into an entity of the Input context, and shows the result only when the phase
 * listeners are called. The press itself plays no sound and no animation, so the button goes down
 * when the fall begins and comes up when the moving phase does.
 */
#include "gameplay/controls/grab_button_behaviour.h"

#include "foundation/player/player_manager.h"
#include "gameplay/entities/contexts.h"
#include "services/audio/audio_manager.h"

namespace {

// The tutorial steps that wait for a press.
constexpr int kFirstGrabStep = 1;
constexpr int kSecondGrabStep = 4;

}  // namespace

void GrabButtonBehaviour::OnStart() {
    Contexts::sharedInstance().game->CreateEntity().AddFallingPhaseListener(*this).AddMovingPhaseListener(*this);
}

void GrabButtonBehaviour::OnPointerDown(const Pointer&) {
    PlayerManager& player = *PlayerManager::Instance();
    const int step = player.GetTutorialStep();
    // At step 1 or 4 the press also moves the tutorial on; at step 2, say, it only drops the claw.
    if (!player.IsTutorialDone() && (step == kFirstGrabStep || step == kSecondGrabStep)) player.AdvanceTutorialStep();
    StartMinigame();
}

void GrabButtonBehaviour::StartMinigame() {
    // Each call makes a new entity, so each press is a request of its own.
    Contexts::sharedInstance().input->CreateEntity().IsGrabButtonPressed(true);
}

void GrabButtonBehaviour::FallingPhase() {
    PlaySound("ButtonMachine");
    // at() throws on an index outside the list, so the list must not be empty.
    PlaySound(tumblettSounds.at(engine::random::Cosmetic().Range(0, static_cast<int>(tumblettSounds.size()))));
    GetNode().Get<Animator>()->Play("Pressed");
}

void GrabButtonBehaviour::MovingPhase() {
    GetNode().Get<Animator>()->Play("Normal");
}
