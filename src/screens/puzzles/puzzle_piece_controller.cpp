/*
 * Drives one cover from inert, through hovering while it waits for a tap, to taken off. Init sets
 * the state and the callback, and OnPieceTap plays the unlock and reports once. ShowAtRest gives
 * the cover the settled look of its state, after Init and again on every enable.
 */
#include "screens/puzzles/puzzle_piece_controller.h"

#include "services/audio/audio_manager.h"

void PuzzlePieceController::Init(PuzzlePieceState state, std::function<void()> onTap) {
    const bool ready = state == PuzzlePieceState::READY_TO_DISCOVER;
    // A repeated state is skipped, so a refresh does not cut short the unlock animation of a cover
    // just tapped. The ready state passes, to take the new callback. The first Init passes too,
    // even with NONE, since _currentState is still empty.
    if (_currentState == state && !ready) return;
    _currentState = state;
    _onTap = ready ? std::move(onTap) : nullptr;
    SetPieceAsTappable(ready);
    ShowAtRest();
}

void PuzzlePieceController::ShowAtRest() {
    StopPieceAnimation();
    particles->SetActive(false);
    const bool discovered = GetState() == PuzzlePieceState::DISCOVERED;
    _canvasGroup->alpha = discovered ? 0 : 1;
    if (discovered) HideImagesOnDiscover();
    if (GetState() == PuzzlePieceState::READY_TO_DISCOVER) PlayPieceAnimation("Hover");
}

void PuzzlePieceController::OnPieceTap() {
    if (GetState() != PuzzlePieceState::READY_TO_DISCOVER) return;
    _currentState = PuzzlePieceState::DISCOVERED;
    PlayPieceAnimation("Unlock");
    particles->SetActive(true);
    SetPieceAsTappable(false);
    PlaySound("EggHatching");
    DestroyTeachingFinger();
    // Comes last and from a local, because the callback for the last piece destroys the covers,
    // this one included.
    if (const auto action = std::exchange(_onTap, nullptr)) action();
}

void PuzzlePieceController::SetPieceAsTappable(bool tappable) {
    _canvasGroup->blocksTouches = _canvasGroup->interactable = tappable;
    _button->SetEnabled(tappable);
}

void PuzzlePieceController::PlayPieceAnimation(const std::string& state) {
    _animator->SetEnabled(true);
    _animator->Play(state);
}

void PuzzlePieceController::StopPieceAnimation() {
    _animator->Rebind();
    _animator->SetEnabled(false);
}

void PuzzlePieceController::HideImagesOnDiscover() {
    for (const Ref<Node> decoration : _GOSToDisableOnDiscover) decoration->SetActive(false);
}

void PuzzlePieceController::InstantiateTeachingFinger() {
    if (_teachingFingerGO) return;
    // Beside the grid, so that no later piece covers it.
    _teachingFingerGO = Template(kFingerPrefab).Instantiate(*GetNode().Parent()->Parent());
    _teachingFingerGO->SetWorldPosition(fingerReference->WorldPosition());
}

void PuzzlePieceController::DestroyTeachingFinger() {
    // Emptying the field first makes a second call harmless and lets a new finger be made later.
    if (const Ref<Node> finger = std::exchange(_teachingFingerGO, {})) finger->Destroy();
}

// Whatever was playing when it was hidden is over by now.
void PuzzlePieceController::OnEnable() {
    ShowAtRest();
}

void PuzzlePieceController::OnDisable() {
    // The finger hangs outside this node, so hiding the cover would not hide it.
    DestroyTeachingFinger();
}
