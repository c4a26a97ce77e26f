/*
 * Sees eggs through from the slot to the toy: opens those whose time is up, pays to hurry one, or
 * waits for the soonest. Each step begins with Eggs(), a snapshot of the filled slots whose times
 * are already out of date after the next Step. WelcomeEgg runs once for a newly caught egg, before
 * the others deal with it.
 */
#include "foundation/data/rows/eggs.h"
#include "platform/clock.h"
#include "play/bot/bot.h"
#include "play/bot/collection.h"
#include "progression/catalogs/toy_manager.h"
#include "progression/eggs/item_controller.h"

namespace {

constexpr const char* kEggPopup = "PopupSpeedUpEggHatching";
constexpr double kNotWorthPayingSeconds = 20;

struct HatchingEgg {
    std::string slot;
    Ref<ItemController> item;
    double secondsLeft;

    int Price() const { return item->SpeedUpCost().value(); }
};

std::vector<HatchingEgg> Eggs() {
    std::vector<HatchingEgg> eggs;
    for (const auto& content : PlayerManager::Instance()->GetAllSlots()) {
        if (!content) continue;
        // Indexes count from zero and slot names from one: index 0 is Slot1.
        const std::string slot = fmt::format("Slot{}", content->index + 1);
        eggs.push_back({slot, engine::scenes::Find(slot + "/Item")->Get<ItemController>(),
                        (content->time - platform::Clock().Now()).TotalSeconds()});
    }
    return eggs;
}

}  // namespace

bool Bot::OpenReadyEgg() {
    for (const HatchingEgg& egg : Eggs()) {
        // The time left turns negative once the egg is ready, so an egg at exactly zero still
        // waits.
        if (egg.secondsLeft >= 0) continue;
        Tap(egg.slot);
        return true;
    }
    return false;
}

// Coins go to the cheapest egg, until the eggs have nothing new and hats come first.
bool Bot::PayToHatch() {
    auto eggs = Eggs();
    // An egg with 19 s left will soon be ready unaided, and one whose time is up has a negative
    // value, so both drop out here.
    std::erase_if(eggs, [](const HatchingEgg& egg) { return egg.secondsLeft < kNotWorthPayingSeconds; });
    const bool helpsATask = HasTask("SPEEDUP_EGG") || HasTask("CLEAR_MACHINE");
    if (eggs.empty() || (!helpsATask && !collection::HasMoreToGive(Record().GetCurrentMachine()))) return false;

    const HatchingEgg cheapest = std::ranges::min(eggs, {}, &HatchingEgg::Price);
    // Until the first toy is owned the popup is expected to offer OpenFree, so the coins are not
    // checked.
    const bool isFree = collection::Toys() == 0;
    if (!isFree && cheapest.Price() > Record().GetCoins()) return false;
    Tap(cheapest.slot);
    Tap(isFree ? "OpenFree" : "OpenNow");
    return true;
}

bool Bot::WaitForEgg() {
    const auto eggs = Eggs();
    if (eggs.empty()) return false;
    const double wait = std::ranges::min(eggs, {}, &HatchingEgg::secondsLeft).secondsLeft;
    // With 200 s left to play, an egg that needs 300 s is not waited for, and the answer is false.
    if (wait > SecondsLeftToPlay()) return false;
    Step(wait);
    return true;
}

// Notes a new egg's time, and gives it the boosts that are at hand. None is bought.
void Bot::WelcomeEgg(const std::string& slot) {
    const auto eggs = Eggs();
    // The slot must hold an egg, since the result of the search is used untested. Grab calls this
    // only when that slot has stopped being the free one.
    const HatchingEgg& egg = *std::ranges::find(eggs, slot, &HatchingEgg::slot);
    // Noted before any boost is tapped, so the diary keeps the time that the egg began with.
    diary.hatchings.push_back({egg.item->eggInstance->eggDefinition.rarity,
                               ToyManager::Instance()->GetOwnedToysByMachineCount(), egg.secondsLeft});

    const struct {
        const char *id, *currency, *button;
    } boosts[]{{"GUARANTEEDTOY", "boost_guaranteedtoy", "GuaranteedToyBoost"},
               {"DOUBLEREWARD", "boost_doublereward", "DoubleRewardBoost"},
               {"SPEEDUP", "boost_speedup", "SpeedUpBoost"}};
    for (const auto& boost : boosts) {
        if (!Record().IsUnlocked(boost.id) || Record().GetInGameCurrencyAmount(boost.currency) == 0) continue;
        // Leaves the egg's popup open if it is there and otherwise closes everything, in which
        // case the slot is tapped to open it again.
        ClosePopups(kEggPopup);
        if (!IsOpen(kEggPopup)) Tap(slot);
        if (CanTap(boost.button)) Tap(boost.button);
    }
}
