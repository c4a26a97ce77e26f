/*
 * Runs a countdown as a routine on a host component, which may sit on another node. StartCountdown
 * and StopTimer each raise run_, and a routine whose number no longer matches it quits at its next
 * check. Each tick compares the end time with the game clock instead of adding up waits, so a late
 * tick does not make the timer drift. On reaching zero the text is cleared before the listeners
 * are told.
 */
#include "ui/widgets/timer_behaviour.h"

#include "engine/core/format.h"
#include "engine/widgets/slider.h"
#include "platform/clock.h"
#include "ui/util/util.h"

namespace {

constexpr double kTickSeconds = 0.5;
constexpr int kTicksInFiveSeconds = 10;
constexpr float kFillSeconds = 0.15f;

}  // namespace

void TimerBehaviour::StartCountdown(engine::DateTime endTime, float totalSeconds, Ref<Node> holder) {
    loop_.Stop();
    whenShouldItFinish = endTime;
    totalTimeInSeconds = totalSeconds;
    const auto& components = (holder ? *holder : GetNode()).Components();
    host_ = components.empty() ? this : components.front().get();

    const int run = ++run_;
    const RoutineHandle loop = host_->StartRoutine(CountDown(run));
    // The first tick runs inside StartRoutine, and a listener it calls may start another
    // countdown. loop_ then already holds the newer handle and must not be overwritten with this
    // one.
    if (run == run_) loop_ = loop;
}

void TimerBehaviour::StopTimer() {
    // Also ends a countdown that is stopped from within one of its own listeners, as CountDown
    // compares the number again after raising the event.
    ++run_;
    StopAllRoutines();
    if (host_) host_->StopAllRoutines();
}

void TimerBehaviour::ForceFinish() {
    whenShouldItFinish = platform::Clock().Now();
}

engine::TimeSpan TimerBehaviour::remainingTimeSpan() const {
    // Never negative, so a moment that has passed reads as zero left.
    return std::max(whenShouldItFinish - platform::Clock().Now(), engine::TimeSpan());
}

bool TimerBehaviour::IsFinished() const {
    return remainingTimeSpan() <= engine::TimeSpan();
}

Routine TimerBehaviour::CountDown(int run) {
    const Ref<TimerBehaviour> alive = this;  // The host may outlive this component.
    for (int tick = 0; alive && run == run_; ++tick) {
        // Ten ticks of half a second make five seconds. Tick 0 is left out, or the event would
        // fire at the start.
        if (tick > 0 && tick % kTicksInFiveSeconds == 0) OnTimerMultipleOfFive.Raise();
        if (run != run_) co_return;
        if (IsFinished()) {
            // Comes before the event, so that a listener can write its own closing text without
            // having it wiped.
            CleanTimers();
            OnTimerReachedZero.Raise();
            co_return;
        }
        const engine::TimeSpan left = remainingTimeSpan();
        // The seconds are rounded before dividing: 12.4 left of 30 gives 12 / 30 = 0.4. A total of
        // 0 skips the bar and with it a division by zero.
        if (totalTimeInSeconds > 0) SetTimerFilling(engine::RoundHalfEven(left.TotalSeconds()) / totalTimeInSeconds);
        SetTimerText(Util::FormatTime(left));
        co_await Seconds(kTickSeconds);
    }
}

void TimerBehaviour::SetTimerText(const std::string& text) {
    // Only the first label that is set gets the text, and the mirrors follow only when that is
    // countdownText.
    if (countdownTextTMPro) {
        countdownTextTMPro->SetText(text);
    } else if (countdownTextTMProUI) {
        countdownTextTMProUI->SetText(text);
    } else if (countdownText) {
        countdownText->SetText(text);
        CopyToMirrors();
    }
}

void TimerBehaviour::SetTimerFilling(float fraction) {
    fraction = engine::Clamp01(fraction);
    if (Slider* slider = timerFillingSlider.Get()) {
        tween::Value(*slider, slider->Value(), fraction, kFillSeconds, [slider](float value) {
            slider->SetValue(value);
        }).SetEase(Ease::OutElastic);
    }
    if (Image* image = imageFiller.Get()) {
        tween::Value(*image, image->fillAmount, fraction, kFillSeconds, [image](float value) {
            // The elastic ease overshoots its target on the way, so each step is clamped again.
            image->fillAmount = engine::Clamp01(value);
        }).SetEase(Ease::OutElastic);
    }
}

void TimerBehaviour::ChangeTimerTextElement(Label& label) {
    countdownText = label;
    CopyToMirrors();
}

void TimerBehaviour::ChangeTimerTextElement(Node& withLabel) {
    if (const Ref<Label> label = withLabel.Get<Label>()) ChangeTimerTextElement(*label);
}

void TimerBehaviour::UnsubscribeAllTimerReachedZeroEvents() {
    OnTimerReachedZero.Clear();
    OnTimerMultipleOfFive.Clear();
}

// Needs countdownText to be set; callers see to that first.
void TimerBehaviour::CopyToMirrors() {
    for (const Ref<Label>& mirror : otherCountDownTexts) {
        if (mirror) mirror->SetText(countdownText->Text());
    }
}
