/*
 * Builds the testers' two overlays on a canvas of their own: a line at the top for the frame rate
 * and a bar at the bottom for the clock. Each builder creates the widgets and hands them to the
 * component that drives them. The touch point is only passed on as a template, to be built when
 * the pointer overlay needs one.
 */
#include "scenes/cheats/debug_overlays.h"

#include "engine/widgets/input_field.h"
#include "framework/cheats/overlays/pointer_input.h"
#include "framework/cheats/overlays/time_debug.h"
#include "framework/cheats/overlays/touch_point.h"
#include "scenes/cheats/tester_parts.h"
#include "scenes/framework/framework_popups.h"
#include "ui/debug/debug_behaviours.h"

using theme::At;
using theme::Font;

namespace {

constexpr Color kBacking = theme::kNight.WithAlpha(0.88f);

void BuildTouchPoint(Node& node) {
    constexpr float kThickness = 2;
    auto& point = node.Stretch().Add<TouchPoint>();
    point.CanvasG = node.Add<CanvasGroup>();
    // Both lines start as 2 by 2 squares; only their thickness is settled here, not their length.
    point.horizontalLine = theme::Picture(node, "Across", Sprite::White(), At::Sized(kThickness, kThickness));
    point.verticalLine = theme::Picture(node, "Down", Sprite::White(), At::Sized(kThickness, kThickness));
    point.Pointer = theme::Picture(node, "Dot", "Ui/dot", {}, theme::kRed).GetNode();
    // A child of the dot, so the text moves along with it, 30 away from its centre.
    point.Text = theme::Text(*point.Pointer, "Position", {}, {{0, 30}, {200, 28}}, Font::Outlined, 16);
}

void BuildPointerOverlay(Node& canvas) {
    Node& node = theme::Picture(canvas, "PointerOverlay", "Ui/rounded", At::Top(14, {310, 28}), kBacking).GetNode();
    auto& overlay = node.Add<PointerInput>();
    overlay.txtFps = theme::Text(node, "Rate", {}, At::Fill({8, 0, 8, 0}), Font::OnDark, 16);
    overlay.CrossPointer = {"TouchPoint", BuildTouchPoint};
}

void BuildClockOverlay(Node& canvas) {
    Node& bar = theme::Picture(canvas, "ClockOverlay", "Ui/rounded", At::Bottom(27, {536, 52}), kBacking).GetNode();
    bar.Add<HideIfNotInDebugMode>();  // Until the testers' time tools show it.
    auto& overlay = bar.Add<TimeDebug>();
    // This row and the "Offset" row fill the same bar from opposite ends. Inside the margins there
    // are 536 - 16 = 520 units, and the widgets take 36 + 300 + 96 + 66 = 498 before gaps, so a
    // wider widget needs a wider bar.
    Node& left = theme::Row(bar, "Clock", At::Fill({8, 3, 8, 3}), tester::kGap, anchor::kLeft);
    overlay.checkTimer = theme::Checkbox(left, "ShowTime", At::Sized(36, 36));
    overlay.DateTimeUI = tester::Caption(left, "Reading", {}, 300, Font::OnDark);
    Node& right = theme::Row(bar, "Offset", At::Fill({8, 3, 8, 3}), tester::kGap, anchor::kRight);
    overlay.OverwritenHours = tester::NumberInput(right, "Hours", "Hours", 96);
    tester::Action(right, "Set", 66, theme::Hue::Green).OnClick(overlay, &TimeDebug::OverwriteHours);
}

}  // namespace

void BuildDebugOverlays(Node& parent) {
    // One above the order of the framework's popups, so the overlays stay visible while a popup is
    // open.
    Node& canvas = theme::Screen(parent, "DebugOverlays", kFrameworkPopupOrder + 1);
    BuildPointerOverlay(canvas);
    BuildClockOverlay(canvas);
}
