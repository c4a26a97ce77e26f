#pragma once

#include <functional>
#include <vector>

#include "engine/prelude.h"
#include "gameplay/entities/listeners.h"

class LocalizeMe;
class TimerBehaviour;

// Counts down to the machine's next refill and starts it. Also draws the eye to itself when the machine is empty.
class ResetMachineTimerController : public Component, public IMovingPhaseListener {
public:
    static constexpr char kGlowing[] = "IsGlowing";

    void CalculateResetTime();
    // `executeOnFinish` runs when the resetting message ends.
    void ResetMachine(std::function<void()> executeOnFinish = {});
    void _ResetMachine() { ResetMachine(); }

    void MovingPhase() override { CheckIfTheresMoreContent(); }
    void CheckIfTheresMoreContent();
    void ShowHideTutorialArrow(bool show);
    void ResetIndicator();

    void OnStart() override;

    Ref<TimerBehaviour> timerBehaviour;
    Ref<Animator> noMoreContentAnimator;
    Ref<Image> tapMeIndicator;  // Optional, like the two text containers.
    std::vector<Ref<Button>> resetButtons;
    Ref<Node> contentCanvas;
    Ref<Node> tutorialObjectContainer;
    Ref<Node> normalTextContainer;
    Ref<Node> freeTextContainer;
    Ref<LocalizeMe> TimerLabel;

private:
    Routine Begin();
    void Listen();
    void ShowAsBusy(bool busy);
    Routine ShowResetingMessage(std::function<void()> onFinish);

    bool isResetting = false;
    bool isListening = false;
};
