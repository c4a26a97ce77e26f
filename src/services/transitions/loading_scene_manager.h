#pragma once

#include <string>

#include "engine/prelude.h"

// Reaches a scene by way of "LoadingScene", which first replaces every loaded scene.
class LoadingSceneManager : public Component {
public:
    static void LoadScene(const std::string& levelName);
    static void LoadSceneAndClean(const std::string& levelName);  // Empties the popup registry first.

    void FadeIn() { tween::Fade(*canvasGroup, 1, fadeTime); }
    void FadeOut() { tween::Fade(*canvasGroup, 0, fadeTime); }

    void OnStart() override;

    Ref<CanvasGroup> canvasGroup;
    float fadeTime = 0.25f;

private:
    static Routine HandOver(std::string target);
};
