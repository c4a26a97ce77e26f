#pragma once

#include <functional>

#include "engine/prelude.h"

class ApplyShader;

// One island: its locked look, and the animations that take it off.
class WorldDisplayController : public Component {
public:
    using Action = std::function<void()>;

    void DisplayWorld(bool isUnlocked);
    void UnlockWorldWithFanfare(Action onFinishAnimations) { DoSmoothAnimation(std::move(onFinishAnimations)); }
    void DoSmoothAnimation(Action onFinishAnimations);
    void DoFlashyAnimation(Action onFinishAnimations);
    // Unlocks the island, and locks it again on the next call.
    void DebugUnlockWithFanfare();

    Ref<Node> landContainer;
    Ref<ApplyShader> shaderController;  // The land container's unless set.
    Ref<Node> flash;                    // Has an image.
    Ref<Node> confetti;
    Ref<Node> padlock;  // Optional.

    // The confetti is not thrown again when the island comes round again.
    void OnEnable() override { confetti->SetActive(false); }

private:
    void Reveal();

    bool debugUsed = false;
};
