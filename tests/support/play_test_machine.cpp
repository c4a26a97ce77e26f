/*
 * Plays the claw machine by looking at where its items and claw are on the screen. GrabNearest
 * waits for the items to rest, picks one, steers over it and drops. Positions are in pixels, so
 * distances given in units are scaled by PixelsAUnit to suit any window size.
 */
#include "engine/render/screen.h"
#include "support/play_test.h"

namespace {

float PixelsAUnit() {
    return engine::screen::Pixels().x / engine::screen::kWidth;
}

// Whether the claw would meet another item before this one.
bool IsCovered(const drive::MachineItem& item, const std::vector<drive::MachineItem>& items) {
    // Screen y grows downwards, so a negative offset is higher. An item 20 units aside and 30
    // above covers this one; one only 10 above does not.
    constexpr float kReach = 56, kHigher = 15;
    return std::ranges::any_of(items, [&](const drive::MachineItem& other) {
        const Vec2 offset = (other.at - item.at) / PixelsAUnit();
        return std::abs(offset.x) < kReach && offset.y < -kHigher;
    });
}

}  // namespace

void PlayTest::WaitForItemsToRest() {
    constexpr int kTries = 60;
    constexpr double kLookEvery = 0.2;
    constexpr float kStill = 0.8f;
    const auto same = [](const auto& a, const auto& b) { return glm::distance(a.at, b.at) < kStill; };
    for (int i = 0; i < kTries; ++i) {
        const auto before = Machine();
        Step(kLookEvery);
        // Lists of different lengths are never equal, so an item that appears or vanishes also
        // counts as movement.
        if (std::ranges::equal(before, Machine(), same)) return;
    }
    GiveUp("The items do not come to rest");
}

void PlayTest::SteerTo(float x) {
    constexpr float kCoasting = 14, kPush = 30;
    constexpr double kCrossingSeconds = 2.5, kStoppingSeconds = 0.4;
    WaitUntil([] { return CanTap("Stick"); });
    const float side = x > drive::GrabPoint().x ? 1 : -1;
    // Multiplying by `side` makes this hold past the target as well, so an overshoot still ends
    // the push.
    const auto near = [&] { return (x - drive::GrabPoint().x) * side < kCoasting * PixelsAUnit(); };
    if (near()) return;

    game->Down(drive::Harness::FindControl("Stick")->rect.Centre() + Vec2(side * kPush * PixelsAUnit(), 0));
    // The result is ignored: at the end of the rail the claw may never come near, and the stick is
    // released anyway.
    game->StepUntil(near, kCrossingSeconds);
    game->Up();
    Step(kStoppingSeconds);
}

void PlayTest::Drop() {
    TapAtOnce("GrabButton");
    // The wait below accepts "Moving", so a claw that had not left that phase would pass for one
    // that is back.
    if (drive::ClawPhase() == "Moving") GiveUp("The claw did not drop");
    WaitUntil([] { return drive::ClawPhase() == "Moving" || drive::ClawPhase() == "Interacting"; });
    game->Frame();
}

void PlayTest::GrabNearest(const std::string& type) {
    WaitForItemsToRest();
    const auto items = Machine();
    auto wanted = items;
    std::erase_if(wanted, [&](const auto& item) { return !type.empty() && item.type != type; });
    if (wanted.empty()) GiveUp("The machine holds no " + type);

    const auto effort = [&](const auto& item) {
        // False sorts before true, so any uncovered item beats every covered one, and distance
        // decides among equals. Covering is judged against all items, not only the wanted type.
        return std::pair(IsCovered(item, items), glm::distance(item.at, drive::GrabPoint()));
    };
    SteerTo(std::ranges::min(wanted, {}, effort).at.x);
    Drop();
}
