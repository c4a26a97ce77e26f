/*
 * Builds the testers' time screen as one column: a card with the clocks, a card that shifts the
 * framework's clock, and a reload button. The labels, fields and buttons go to
 * TimeCheatsUISection, which fills and handles them. The switch for the clock overlay is the
 * exception, as it is wired here directly to the overlay.
 */
#include "engine/scene/scenes.h"
#include "engine/widgets/input_field.h"
#include "framework/cheats/overlays/time_debug.h"
#include "framework/cheats/popup/time/time_cheats_ui_section.h"
#include "scenes/cheats/cheat_sections.h"
#include "scenes/cheats/tester_parts.h"

using namespace tester;
using theme::Font;
using theme::Hue;

namespace {

// The section's 460 less a card's side padding of 14 and 14. Two halves of 213 and the gap of 6
// fill it again.
constexpr float kInnerWidth = 432;
constexpr float kHalf = (kInnerWidth - kGap) / 2;

Label& ClockLine(Node& card, const std::string& name) {
    Label& label = Caption(Line(card, name, 38), "Text", {}, kInnerWidth, Font::Body);
    label.style.size = 20;
    return label;
}

void BuildOverlaySwitch(Node& card) {
    // Inactive nodes are searched too; otherwise a hidden overlay would get no switch to bring it
    // back. With no overlay at all, the line is left out.
    const Ref<TimeDebug> overlay = engine::scenes::FindFirst<TimeDebug>(Search::IncludeInactive);
    if (!overlay) return;
    Toggle& shown = LabelledCheckbox(card, "ShowClock", "Show this clock over the game", kInnerWidth);
    // The toggle copies the overlay's state once, before the subscription, so building the screen
    // does not switch the overlay.
    shown.SetOnWithoutNotify(overlay->GetNode().IsActive());
    shown.onValueChanged.Subscribe(*overlay, [overlay](bool on) { overlay->GetNode().SetActive(on); });
}

}  // namespace

void BuildTimeSection(Node& sections) {
    auto& section = Section<TimeCheatsUISection>(sections, "Time", "Time");
    // A stack takes its height from its children, so the pivot at the top makes it grow downwards
    // from the section's top edge.
    Node& cards = Stack(section.GetNode(), "Cards").SetPivot(anchor::kTop).Place({0, 0}, kSectionSize, anchor::kTop);

    Node& clocks = Card(cards.AddChild("Clocks"));
    section.currentTimeText = ClockLine(clocks, "Current");
    section.overwrittenTimeText = ClockLine(clocks, "Overwritten");
    BuildOverlaySwitch(clocks);

    Node& offset = Card(cards.AddChild("Offset"));
    Caption(Line(offset, "Title", 34), "Text", "Shift the framework's clock by", kInnerWidth);
    Node& fields = Line(offset, "Fields");
    section.daysInputField = NumberInput(fields, "Days", "Days", kHalf);
    section.hoursInputField = NumberInput(fields, "Hours", "Hours", kHalf);
    Node& buttons = Line(offset, "Buttons");
    section.resetTimeButton = Action(buttons, "Reset", kHalf, Hue::Red).button;
    section.overwriteTimeButton = Action(buttons, "Overwrite", kHalf, Hue::Green).button;

    section.reloadSceneButton = Action(cards, "Reload", kSectionSize.x, Hue::Blue, "Reload the game").button;
}
