/*
 * Works the claw: GrabEgg and GrabTreasure choose a type of item, Grab makes the attempt and
 * judges it by the number of items left, and Refill brings new ones. They share emptyGrabs_, which
 * rotates the kinds of treasure and ends the attempts at it until a catch or a refill resets it.
 */
#include <set>

#include "foundation/data/rows/machines.h"
#include "platform/clock.h"
#include "play/bot/bot.h"

namespace {

// Treasure under eggs that no slot has room for is given up after so many tries.
constexpr int kMostEmptyGrabs = 3;
constexpr double kBetweenPinataTaps = 0.2;
constexpr double kRefillSeconds = 4;

bool IsEgg(const drive::MachineItem& item) {
    return item.type == "Egg";
}

}  // namespace

bool Bot::GrabEgg() {
    if (Record().GetFreeSlot().empty() || std::ranges::none_of(Machine(), IsEgg)) return false;
    Grab("Egg");
    return true;
}

bool Bot::GrabTreasure() {
    std::set<std::string> kinds;
    for (const drive::MachineItem& item : Machine()) kinds.insert(item.type);
    kinds.erase("Egg");
    if (kinds.empty() || emptyGrabs_ >= kMostEmptyGrabs) return false;
    // With two kinds, tries 0, 1 and 2 go for the first, the second and the first again. The set
    // is sorted, so the order holds between calls.
    Grab(*std::next(kinds.begin(), emptyGrabs_ % std::ssize(kinds)));
    return true;
}

void Bot::Grab(const std::string& type) {
    const std::string freeSlot = Record().GetFreeSlot();
    const std::size_t itemsBefore = Machine().size();
    // The claw can already be interacting, since the loop below also stops when the sitting's time
    // runs out.
    if (drive::ClawPhase() == "Moving") GrabNearest(type);
    while (drive::ClawPhase() == "Interacting" && OpenPopups().empty() && SecondsLeftToPlay() > 0) {
        game->Tap(drive::GrabPoint());
        Step(kBetweenPinataTaps);
    }

    const bool caught = Machine().size() < itemsBefore;
    emptyGrabs_ = caught ? 0 : emptyGrabs_ + 1;
    if (freeSlot.empty()) return;  // An egg would have been caught, and dropped again.
    ++diary.drops;
    diary.catches += caught;
    // The free slot changes once an egg has taken it, which tells an egg from any other catch.
    if (Record().GetFreeSlot() != freeSlot) WelcomeEgg(freeSlot);
}

// When nothing more can be grabbed.
bool Bot::Refill() {
    const auto items = Machine();
    const bool lacksEggs = !Record().GetFreeSlot().empty() && std::ranges::none_of(items, IsEgg);
    const bool isWorthCoins = lacksEggs || items.empty() || HasTask("RESET_MACHINE");

    const auto& world = *::Machine::GetMachineById(Record().GetCurrentMachine());
    const bool isFree = Record().GetFreeResetsAmount() > 0;
    const bool hasVideo = Record().GetAdMachineCooldown(world.id) < platform::Clock().Now();
    const int price = items.empty() ? world.emptyResetPrice : world.resetPrice;
    // A free refill or a video is taken whatever the machine still holds. Coins go only on a
    // machine without eggs for an open slot, an empty one, or a task that asks for it.
    if (!isFree && !hasVideo && !(isWorthCoins && Record().GetCoins() >= price)) return false;

    Tap("RefillButton");
    if (!isFree && hasVideo) {
        WatchVideo("PopupResetMachine/WatchAd");
    } else {
        Tap(isFree ? "RefillFree" : "RefillPaid");
    }
    Step(kRefillSeconds);
    emptyGrabs_ = 0;
    return true;
}
