#pragma once

#include <functional>

#include "engine/prelude.h"
#include "services/startup/basic_setup_data.h"
#include "services/transitions/scene_steps.h"

namespace Brasswick::OrvelFramework {

// Runs the first scene: the studio animation, the privacy questions, attribution and the promotion. It then merges
// its scene into the second one, the game's own splash, and removes itself.
class SplashScreenController : public Component {
public:
    // Raised once a launch, when the promotion, if there was one, has closed.
    static Event<>& OnStartLoading();

    Routine GameLoadRoutine();
    virtual Routine LoadScene();
    void ShowSplashImage(const BasicSetupData& data);

    void OnStart() override { StartRoutine(GameLoadRoutine()); }

    Ref<Node> canvasAnimation;
    Ref<Node> splashAnimation;  // Destroys itself when it has played.
    Ref<Image> progressBar;
    Ref<Image> gameSplashBackground;
    Ref<CanvasGroup> gameSplashImage;
    Ref<Node> BWLogo;
    Ref<Node> fullscreenpopup;  // The promotion's parent.
    int sceneToLoad = 1;

    // The part of the progress bar within which a step of the sequence moves.
    struct Stretch {
        float floor, cap;
    };

private:
    Routine PlayStudioAnimation();
    void ShowFirstPicture(bool nothingToAsk);
    Routine ShowPrivacyNotice();
    Routine AskAge();
    Routine ShowPromotion();
    Routine HandOverToSecondScene();
    Routine WaitWhile(std::function<bool()> open, Stretch stretch);
    void Fill(Stretch stretch);

    BasicSetupData setup_;
    scene_steps::Operation asynOperation;
    bool setSplashScreenSprite = true;  // The splash picture has yet to be shown.
    double startingTime = 0;
    double splashTimeEnd = 0;
};

}  // namespace Brasswick::OrvelFramework
