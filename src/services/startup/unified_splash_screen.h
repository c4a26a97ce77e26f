#pragma once

#include "engine/prelude.h"

class PopupFreeDiskSpaceController;

// The game's own splash: the title picture with a tip, until the game is ready and the player taps. It sits on the
// studio's logo, whose parent holds the whole splash.
class UnifiedSplashScreen : public Component {
public:
    static constexpr float kLogoSwell = 1.08f;

    // The scene calls this once, when the logo has been seen.
    void LoadGame();
    void OnStartLoading();

    void OnStart() override;
    void OnFrame() override;

    Ref<Image> colorScreen;            // Covers the title while the logo shows.
    Ref<CanvasGroup> gameSplashImage;  // Without one, the splash hands over to the older road.
    Ref<Image> progressBar;
    Ref<Node> progressBG;
    Ref<Label> loadingTxt;
    Ref<Label> randomLoadingTip;
    Ref<PopupFreeDiskSpaceController> PopupFreeSpace;
    Event<> onPrompt;  // The game is loaded and waits for the tap.

private:
    Routine Open();
    Routine GameLoadRoutine();
    Routine EmpthyLoadRoutine();
    Routine ShrinkLogo();
    Routine LiftColorScreen(float perStep);
    bool IsBehindPromotion() const { return willShowCrossPromo && !startLoading; }

    bool willShowCrossPromo = false;
    bool startLoading = false;
    bool startFinished = false;
    bool canLoadScene = false;  // The player has tapped, perhaps before being asked to.
};
