#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/prelude.h"

enum class PuzzlePieceState { NONE, READY_TO_DISCOVER, DISCOVERED };

// The cover over one piece of a puzzle. Once the piece is won, a tap takes the cover off.
class PuzzlePieceController : public Component {
public:
    static constexpr const char* kFingerPrefab = "UI/FingerTap";

    void Init(PuzzlePieceState state, std::function<void()> onTap);
    PuzzlePieceState GetState() const { return _currentState.value_or(PuzzlePieceState::NONE); }
    void OnPieceTap();

    void SetPieceAsTappable(bool tappable);
    bool IsTappable() const { return _canvasGroup->interactable; }
    void PlayPieceAnimation(const std::string& state);
    void StopPieceAnimation();
    void HideImagesOnDiscover();
    void InstantiateTeachingFinger();
    void DestroyTeachingFinger();

    Ref<CanvasGroup> _canvasGroup;
    Ref<Animator> _animator;  // Its first state is the pose at rest.
    std::vector<Ref<Node>> _GOSToDisableOnDiscover;
    Ref<Button> _button;
    Ref<Node> particles;
    Ref<Node> fingerReference;

    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowAtRest();

    std::function<void()> _onTap;
    std::optional<PuzzlePieceState> _currentState;
    Ref<Node> _teachingFingerGO;
};
