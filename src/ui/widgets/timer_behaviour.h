#pragma once

#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/prelude.h"

// Counts down to a moment on the game clock: writes the time left twice a second and drains a bar.
class TimerBehaviour : public Component {
public:
    Event<> OnTimerReachedZero;
    Event<> OnTimerMultipleOfFive;  // After every five seconds of ticking.

    // The time goes to the first of these three that is set.
    Ref<Label> countdownTextTMPro;
    Ref<Label> countdownTextTMProUI;
    Ref<Label> countdownText;
    std::vector<Ref<Label>> otherCountDownTexts;  // Mirrors of `countdownText`.
    Ref<Slider> timerFillingSlider;
    Ref<Image> imageFiller;

    float totalTimeInSeconds = 0;  // 0 for no bar.
    engine::DateTime whenShouldItFinish;

    // Replaces any running countdown, and ticks once at once. The ticks run on the first component of `holder` (of this
    // node when there is none), and end silently when that node is deactivated.
    void StartCountdown(engine::DateTime endTime, float totalSeconds, Ref<Node> holder = {});
    void StartCountdownWithoutFillingBar(engine::DateTime endTime) { StartCountdown(endTime, 0); }
    // Ends every routine of this component and of the one that the ticks run on.
    void StopTimer();
    // The next tick ends the countdown.
    void ForceFinish();
    engine::TimeSpan remainingTimeSpan() const;
    bool IsFinished() const;

    void SetTimerText(const std::string& text);
    void CleanTimers() { SetTimerText(""); }
    void SetTimerFilling(float fraction);
    void ChangeTimerTextElement(Label& label);
    void ChangeTimerTextElement(Node& withLabel);
    void UnsubscribeAllTimerReachedZeroEvents();

    void OnDestroy() override { loop_.Stop(); }

private:
    Routine CountDown(int run);
    void CopyToMirrors();

    Ref<Component> host_;
    RoutineHandle loop_;
    int run_ = 0;  // Tells the current countdown from one that a listener has replaced.
};
