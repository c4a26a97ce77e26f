/*
 * Shifts the framework's clock by a typed number of days and hours, and shows the base time beside
 * the shifted one. A click reads both fields, joins them into one offset and hands it to
 * NTimeManager, which the labels are read from again on each frame. The section keeps no copy of
 * the offset, so starting and resetting both clear it there with an empty one.
 */
#include "framework/cheats/popup/time/time_cheats_ui_section.h"

#include <limits>

#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/input_field.h"
#include "framework/time/base_clock.h"
#include "framework/time/n_time_manager.h"

using Brasswick::TimeManager::BaseClock;
using Brasswick::TimeManager::NTimeManager;
using engine::TimeSpan;

namespace {

// An empty field counts as 0, so days or hours can be given alone. Text that is not a number gives
// nothing, which OffsetOf passes on.
std::optional<int> NumberIn(const InputField& field) {
    return field.Text().empty() ? 0 : engine::ParseInt(field.Text());
}

std::optional<TimeSpan> OffsetOf(std::optional<int> days, std::optional<int> hours) {
    constexpr std::int64_t kHoursADay = 24;
    // The most hours whose ticks still fit in 64 bits; a longer span could not be held by a
    // TimeSpan.
    constexpr std::int64_t kMostHours = std::numeric_limits<std::int64_t>::max() / TimeSpan::kTicksPerHour;
    if (!days || !hours) return std::nullopt;
    // The 64-bit constant widens the product, since the largest int of days times 24 would
    // overflow an int. Negative values move the clock back: 2 days and -3 hours give 2 * 24 - 3 =
    // 45 hours.
    const std::int64_t total = *days * kHoursADay + *hours;
    if (std::abs(total) > kMostHours) return std::nullopt;
    return TimeSpan::FromHours(static_cast<double>(total));
}

}  // namespace

void TimeCheatsUISection::OnCreate() {
    CheatsUISection::OnCreate();
    overwriteTimeButton->onClick.Subscribe(*this, &TimeCheatsUISection::OnOverwriteHoursButtonClick);
    resetTimeButton->onClick.Subscribe(*this, &TimeCheatsUISection::OnResetTimeButtonClick);
    reloadSceneButton->onClick.Subscribe(*this, &TimeCheatsUISection::OnReloadSceneButtonClick);
}

void TimeCheatsUISection::OnStart() {
    NTimeManager::OverwriteCurrentTime({});
}

void TimeCheatsUISection::OnFrame() {
    currentTimeText->SetText(engine::Format("Current: {0:dd/MM/yyyy hh:mm tt}", BaseClock::Now()));
    overwrittenTimeText->SetText(engine::Format("Overwritten: {0:dd/MM/yyyy hh:mm tt}", NTimeManager::CurrentTime()));
}

void TimeCheatsUISection::OnOverwriteHoursButtonClick() {
    const std::optional<TimeSpan> offset = OffsetOf(NumberIn(*daysInputField), NumberIn(*hoursInputField));
    if (!offset) return engine::log::Warning("The days and hours are not whole numbers, or are too many");
    NTimeManager::OverwriteCurrentTime(*offset);
    NotifyResult("Time Overwritten");
}

void TimeCheatsUISection::OnResetTimeButtonClick() {
    NTimeManager::OverwriteCurrentTime({});
    NotifyResult("Time Reset");
}

void TimeCheatsUISection::OnReloadSceneButtonClick() {
    StartRoutine(ReloadAndReport());
}

Routine TimeCheatsUISection::ReloadAndReport() {
    const auto load = engine::scenes::Load(0);
    // Suspends the routine until the load is done, so that success is not reported early.
    co_await Until([load] { return load->isDone; });
    NotifyResult("Scene Reloaded");
}
