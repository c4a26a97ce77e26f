/*
 * Turns the controls on screen into a short list of driver commands, chosen at random but
 * repeatable from the seed. Next stores the controls and the screen size, picks a habit by weight,
 * and calls its method, which aims through AnyControl, Find or AnyPoint. Tastes and counts of
 * earlier choices live as long as the monkey and steer later picks. The order in which the dice
 * are used is part of the result, so an extra draw anywhere changes what a seed plays.
 */
#include "play/shaken/monkey.h"

#include <cmath>

namespace {

std::string Touch(const char* command, Vec2 pixel) {
    return fmt::format("{} {:.0f} {:.0f}", command, pixel.x, pixel.y);
}

std::string TapOn(const drive::Control& control) {
    return Touch("tap", control.rect.Centre());
}

}  // namespace

Monkey::Action Monkey::Next(std::vector<drive::Control> controls, Vec2 screen) {
    struct Habit {
        Action (Monkey::*act)();
        float perThousand;
    };
    // These are relative weights and need not reach a fixed sum, as Weighted compares each with a
    // running total. A liking of 5 lifts TapControl from 490 to 2,450, and one of 0.2 lowers it to
    // 98.
    static constexpr Habit kHabits[]{
        {&Monkey::TapControl, 490}, {&Monkey::DoubleTap, 80}, {&Monkey::TapTwoControls, 50},
        {&Monkey::TapAnywhere, 70}, {&Monkey::Drag, 60},      {&Monkey::HoldThroughInterruption, 20},
        {&Monkey::Grab, 50},        {&Monkey::Wait, 30},      {&Monkey::Hatch, 40},
        {&Monkey::Back, 70},        {&Monkey::Type, 10},      {&Monkey::Pause, 15},
        {&Monkey::Skip, 25},        {&Monkey::Resize, 5},     {&Monkey::UpsetServices, 17},
        {&Monkey::Draw, 3},         {&Monkey::StartAgain, 5}};

    controls_ = std::move(controls);
    screen_ = screen;
    const auto share = [this](const Habit& habit) {
        // The habit's place in the table is its key among the likings, which works because
        // Weighted passes a reference to the element itself. Moving a row gives it the taste of
        // another place.
        return habit.perThousand * Liking(std::to_string(&habit - kHabits));
    };
    Action action = (this->*dice_.Weighted(kHabits, share).act)();
    // With nothing to tap, a whole second passes, which gives the screen a chance to change.
    action.commands.push_back(controls_.empty() ? "step 1" : Hesitation());
    return action;
}

Monkey::Action Monkey::TapControl() {
    const drive::Control control = AnyControl();
    return {{TapOn(control)}, control.path};
}

Monkey::Action Monkey::DoubleTap() {
    const drive::Control control = AnyControl();
    return {{TapOn(control), dice_.Any({"step 0", "step 0.1"}), TapOn(control)}, control.path};
}

// The second tap comes before the first has had time to cover it.
Monkey::Action Monkey::TapTwoControls() {
    // Both picks may fall on the same control.
    const drive::Control first = AnyControl(), second = AnyControl();
    return {{TapOn(first), TapOn(second)}, first.path + " and " + second.path};
}

Monkey::Action Monkey::TapAnywhere() {
    return {{Touch("tap", AnyPoint())}};
}

Monkey::Action Monkey::Drag() {
    constexpr int kMostMoves = 12;
    const Vec2 from = dice_.OneIn(2) ? AnyControl().rect.Centre() : AnyPoint(), to = AnyPoint();
    Action drag{{Touch("down", from)}};
    // The last move has a fraction of 1 and so ends exactly on the target: four moves go to 0.25,
    // 0.5, 0.75 and 1 of the way.
    for (int move = 1, moves = dice_.Range(1, kMostMoves); move <= moves; ++move)
        drag.commands.push_back(Touch("move", engine::Lerp(from, to, static_cast<float>(move) / moves)));
    drag.commands.emplace_back("up");
    return drag;
}

Monkey::Action Monkey::HoldThroughInterruption() {
    const drive::Control control = AnyControl();
    return {{Touch("down", control.rect.Centre()), dice_.Any({"key back", "skip 90000", "step 2"}), "up"},
            control.path};
}

Monkey::Action Monkey::Grab() {
    const drive::Control *stick = Find("Stick"), *button = Find("GrabButton");
    // Without both controls there is nothing to grab with, so the turn becomes an ordinary tap.
    // Find's pointers stay good here because controls_ changes only in Next.
    if (!stick || !button) return TapControl();
    // The finger lands up to 40% of the stick's width left or right of its centre, so 80 pixels at
    // most on a stick 200 wide.
    const Vec2 push(dice_.Range(-0.4f, 0.4f) * stick->rect.Size().x, 0);
    return {{Touch("down", stick->rect.Centre() + push), "step 0.6", "up", TapOn(*button),
             fmt::format("step {}", dice_.Range(0, 6))},
            button->path};
}

Monkey::Action Monkey::Hatch() {
    // Slot1 stands twice to get half of the picks.
    const drive::Control* slot = Find(dice_.Any({"Slot1", "Slot1", "Slot2", "Slot3"}));
    if (!slot) return TapControl();
    return {{"skip 50000", "step 0.3", TapOn(*slot)}, slot->path};
}

Monkey::Action Monkey::Wait() {
    return {{dice_.Any({"step 1", "step 2", "step 4"})}};
}

Monkey::Action Monkey::Back() {
    // The parentheses matter: they make a vector of that many equal commands, one in three cases
    // out of five.
    return {std::vector<std::string>(dice_.Any({1, 1, 1, 2, 4}), "key back")};
}

Monkey::Action Monkey::Type() {
    return {{std::string("type ") + dice_.Any({"7", "-1", "99999999999999999999", "a@b.example", "<b>{0}&%s", "../x",
                                               "爪ไทย🧸", "\b\b\b"})}};
}

Monkey::Action Monkey::Pause() {
    return {{"pause", Hesitation(), "resume"}};
}

Monkey::Action Monkey::Skip() {
    // The command counts in seconds, so the choices run from 5 seconds to 45 days, or 3,888,000.
    constexpr int kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;
    return {{fmt::format("skip {}", dice_.Any({5, kMinute, 20 * kMinute, 4 * kHour, kDay, 45 * kDay}))}};
}

Monkey::Action Monkey::Resize() {
    return {{std::string("resize ") + dice_.Any({"540 960", "540 1260", "360 700", "1000 600", "200 900"})}};
}

Monkey::Action Monkey::UpsetServices() {
    // The ready states are repeated so that services come back more often than they fail, four
    // times in seven.
    return {{dice_.Any({"set ads ready", "set ads ready", "set ads none", "set ads fail", "set store ready",
                        "set store ready", "set store down"})}};
}

Monkey::Action Monkey::Draw() {
    return {{"shot /dev/null"}};
}

Monkey::Action Monkey::StartAgain() {
    return {{dice_.Any({kRestart, kCrash})}};
}

// Favours what it has seldom tried, which takes it to the far ends of the menus.
drive::Control Monkey::AnyControl() {
    // A control of no size at a random point, with an empty path, lets the callers tap without
    // asking whether there is anything to aim at.
    if (controls_.empty()) {
        const Vec2 point = AnyPoint();
        return {.rect = {point, point}};
    }
    // The weight falls with the root of the earlier choices: after 8 of them a control keeps a
    // third of its liking. Counts go by path, so they hold when the control shows up again on a
    // later screen.
    const drive::Control& control = dice_.Weighted(
        controls_, [this](const auto& each) { return Liking(each.path) / std::sqrt(1.0f + timesChosen_[each.path]); });
    ++timesChosen_[control.path];
    return control;
}

const drive::Control* Monkey::Find(const char* name) const {
    const auto found =
        std::ranges::find_if(controls_, [&](const auto& each) { return drive::PathMatches(each.path, name); });
    return found == controls_.end() ? nullptr : &*found;
}

Vec2 Monkey::AnyPoint() {
    return screen_ * Vec2{dice_.Value(), dice_.Value()};
}

std::string Monkey::Hesitation() {
    return dice_.Any({"step 0", "step 0", "step 0.1", "step 0.3", "step 0.3", "step 0.7"});
}

// Each monkey has its own tastes, so that some rounds hatch egg after egg while others never leave the store.
float Monkey::Liking(const std::string& thing) {
    // The first draw for a thing stays for good: 0.2 or 5 in one case of four each, otherwise 1.
    // The dice are thrown even when the thing is already known, so a shortcut for that case would
    // shift all later draws.
    return likings_.try_emplace(thing, dice_.Any({0.2f, 1.0f, 1.0f, 5.0f})).first->second;
}
