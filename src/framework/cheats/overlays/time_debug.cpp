/*
 * Writes the framework's current time and its offset into up to two labels at each physics step,
 * and passes a typed number of hours to NTimeManager as the new offset. The toggle's subscription
 * lasts from OnEnable to OnDisable.
 */
#include "framework/cheats/overlays/time_debug.h"

#include "engine/core/strings.h"
#include "engine/widgets/input_field.h"
#include "framework/time/n_time_manager.h"

using Brasswick::TimeManager::NTimeManager;

void TimeDebug::OnEnable() {
    if (!checkTimer) return;
    // The toggle takes over the label's present state without notifying, so ShowTimer does not run
    // just to mirror it.
    checkTimer->SetOnWithoutNotify(DateTimeUI && DateTimeUI->GetNode().IsActive());
    checkTimer->onValueChanged.Subscribe(*this, &TimeDebug::ShowTimer);
}

void TimeDebug::OnDisable() {
    if (checkTimer) checkTimer->onValueChanged.Unsubscribe(*this);
}

void TimeDebug::ShowTimer(bool value) {
    if (DateTimeUI) DateTimeUI->GetNode().SetActive(value);
}

void TimeDebug::OnPhysicsStep() {
    const engine::TimeSpan offset = NTimeManager::OverwrittenTime();
    const std::string text = fmt::format("{} ({}{})", NTimeManager::CurrentTime().ToString("yyyy/MM/dd HH:mm:ss"),
                                         offset.Hours() > 0 ? "+" : "", offset.ToString());
    for (const Ref<Label> label : {DateTimeUI, DateTime}) {
        if (label) label->SetText(text);
    }
}

void TimeDebug::OverwriteHours() {
    if (!OverwritenHours) return;
    engine::log::Info("{}", OverwritenHours->Text());
    const std::optional<int> hours = engine::ParseInt(OverwritenHours->Text());
    // Text that does not parse leaves the offset as it was, while "3" sets it to three hours.
    if (!hours) return;
    NTimeManager::OverwriteCurrentTime(engine::TimeSpan::FromHours(*hours));
    engine::log::Info("{}", *hours);
}
