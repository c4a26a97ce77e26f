/*
 * Lets the player pick a date or a time by stepping its parts with arrows. The value is held by a
 * Choice on the panel, which the arrows change before they raise onChanged. Every column listens
 * and writes its text anew, since a step in one part can change another. Only "Ok" passes the
 * value on, while both buttons report the closing.
 */
#include "scenes/device/picker_sheet.h"

#include "scenes/device/dialog_sheet.h"
#include "scenes/theme/theme.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;
using theme::At;

// One part of the value: the format that shows it, and the function that moves it by a signed
// number of steps.
struct Wheel {
    std::string name;
    const char* pattern;
    DateTime (*step)(DateTime, int);
};

// Keeps the date and lets the time run round: 23:30 and one hour more is 00:30 of the same day,
// and 00:00 less a minute is 23:59.
DateTime WithinTheDay(DateTime time, TimeSpan change) {
    return time.Date() + (time + change).TimeOfDay();
}

std::vector<Wheel> WheelsOf(platform::Picker::Kind kind) {
    if (kind == platform::Picker::Kind::Time) {
        // The minutes carry over into the hour, so a step up from 10:59 gives 11:00.
        return {{"Hour", "HH", [](DateTime time, int by) { return WithinTheDay(time, TimeSpan::FromHours(by)); }},
                {"Minute", "mm", [](DateTime time, int by) { return WithinTheDay(time, TimeSpan::FromMinutes(by)); }}};
    }
    // Dates are not held within their month or year: a day after 31 January is 1 February, which
    // changes two columns.
    return {{"Year", "yyyy", [](DateTime time, int by) { return time.AddYears(by); }},
            {"Month", "MMM", [](DateTime time, int by) { return time.AddMonths(by); }},
            {"Day", "dd", [](DateTime time, int by) { return time.AddDays(by); }}};
}

struct Choice : Component {
    DateTime value;
    Event<> onChanged;
};

void AddWheel(Node& row, Choice& choice, const Wheel& wheel) {
    Node& column = theme::Group(row, wheel.name, At::Sized(120, 190));
    Label& label = theme::Text(column, "Value", {}, At::Sized(120, 50), theme::Font::Heading, 34);
    // The wheel is captured by value, as the list it comes from is gone once the sheet has been
    // built.
    choice.onChanged.Subscribe(label,
                               [&label, &choice, wheel] { label.SetText(choice.value.ToString(wheel.pattern)); });
    // The arrow up sits 64 above the value and the one down 64 below, both from the same sign that
    // steps it.
    for (const int by : {1, -1}) {
        theme::IconButton(column, by > 0 ? "Up" : "Down", by > 0 ? "Icons/arrow_up" : "Icons/arrow_down",
                          {{0, 64 * by}})
            .OnClick(choice, [&choice, wheel, by] {
                choice.value = wheel.step(choice.value, by);
                choice.onChanged.Raise();
            });
    }
}

}  // namespace

void ShowPickerSheet(Node& sheets, const platform::Picker& picker) {
    Node& panel = OpenSheet(sheets, "Picker", {470, 244 + kSheetButtonsHeight});
    Choice& choice = panel.Add<Choice>();
    choice.value = picker.initial;
    Node& row = theme::Row(panel, "Wheels", At::Top(132, {410, 190}));
    for (const Wheel& wheel : WheelsOf(picker.kind)) AddWheel(row, choice, wheel);
    // Fills in the texts for the first time, so it has to come after all the columns have
    // subscribed.
    choice.onChanged.Raise();

    // Tells the value first and the closing second. Either callback may be left out. "Cancel" gets
    // `onClosed` alone, and AddSheetButtons copes with an empty one.
    const auto accept = [&choice, picker] {
        if (picker.onPicked) picker.onPicked(choice.value);
        if (picker.onClosed) picker.onClosed();
    };
    AddSheetButtons(panel, {{"Ok", accept}, {"Cancel", picker.onClosed}});
}
