/*
 * Tells the player why a world is closed and, where the rules allow, sells it for gems. Init picks
 * the world and follows its live price, and each price shown goes through ShowTerms, which works
 * out the standing and sets texts and buttons to match. OnFrame compares the standing with the one
 * on display, because time can change it without a new price. UnlockWorld checks once more, spends
 * the gems, records the unlock and then closes the popup.
 */
#include "progression/machines/popup_world_locked_controller.h"

#include "engine/core/strings.h"
#include "foundation/player/player_manager.h"
#include "progression/machines/machine_manager.h"
#include "progression/machines/world_sale.h"
#include "screens/worlds/world_select_machine_controller.h"
#include "services/localization/localization_manager.h"
#include "ui/util/util.h"
#include "ui/widgets/live_price.h"
#include "ui/widgets/not_enough_coins_text_tinting.h"

namespace {

// The world that has to be unlocked first, if there is one.
const Machine* WorldInTheWayOf(const Machine& machine) {
    MachineManager& machines = *MachineManager::Instance();
    const int position = machines.GetMachineListIndex(machine.id, false);
    // The first world has none before it, and -1 means that the world is not listed. A world that
    // only gems unlock does not wait for its neighbour.
    if (position <= 0 || machine.toysToUnlockAmount == Machine::kGemsOnly) return nullptr;
    // The neighbour is taken from the same list of worlds on show, so hidden worlds do not stand
    // in the way.
    const Machine* prior = machines.GetMachineByIndex(position - 1, false);
    return machines.IsMachinePlayable(prior->id) ? nullptr : prior;
}

bool IsForSale(const Machine& machine) {
    MachineManager& machines = *MachineManager::Instance();
    // All four must hold: the world is active, not yet playable, has no world to unlock before it,
    // and costs something. A price of 0 means that it is not sold.
    return machines.IsMachineActive(machine.id) && !machines.IsMachinePlayable(machine.id) &&
           !WorldInTheWayOf(machine) && world_sale::PriceOf(machine) > 0;
}

}  // namespace

void PopupWorldLockedController::Init(const std::string& selectedMachineId) {
    machine = MachineManager::Instance()->GetMachine(selectedMachineId);
    if (!machine) return;
    island->sprite = machine->id + "/island";
    // The callback is set before Follow, so that a price reported straight away already has
    // somewhere to go.
    worldCost->show = [this](int price) { ShowTerms(price); };
    worldCost->Follow([this] { return world_sale::PriceOf(*machine); });
    ShowPopup();
}

// A time-limited world's time may begin or end while this shows, which changes the terms though not the price.
void PopupWorldLockedController::OnFrame() {
    if (!visible || !machine || StandingOf(*machine) == shown_) return;
    // Without a shown price there is nothing to redraw yet. The callback set in Init brings the
    // terms along with the first price.
    if (const std::optional<int> price = worldCost->Shown()) ShowTerms(*price);
}

PopupWorldLockedController::Standing PopupWorldLockedController::StandingOf(const Machine& machine) {
    using enum Standing::Terms;
    // No world before it, nor any price, opens it once its time is over.
    if (MachineManager::Instance()->IsMachineTimeExpired(machine.id)) return {TimeOver};
    // This has to be asked before IsForSale, which also fails when a world is in the way. The
    // other way round, the player would be told that the world is locked and not which one to open
    // first.
    if (const Machine* prior = WorldInTheWayOf(machine)) return {PriorWorldFirst, prior};
    if (!IsForSale(machine)) return {Locked};
    return {world_sale::Includes(machine) ? OnSale : ForSale};
}

std::string PopupWorldLockedController::TermsText(const Machine& machine, const Standing& standing) {
    using enum Standing::Terms;
    std::string terms;
    switch (standing.terms) {
        case TimeOver:
            terms = Localize("world_time_over_popup");
            break;
        case PriorWorldFirst:
            terms = engine::Replace(Localize("cannot_unlock_world"), "<prior world>",
                                    Localize(standing.prior->machineName));
            break;
        case Locked:
            terms = Localize("unlock_with_gems_discount_1");
            break;
        case ForSale:
            terms = Localize("unlock_with_gems_popup");
            break;
        case OnSale: {
            const std::string isLocked = Localize("unlock_with_gems_discount_1");
            // Languages written without spaces put none between two sentences either.
            const bool wide = isLocked.ends_with("。") || isLocked.ends_with("！") || isLocked.ends_with("？");
            // The amounts are filled in after the two sentences are joined, so a translation may
            // use either placeholder in either sentence.
            const std::string offer = isLocked + (wide ? "" : " ") + Localize("unlock_with_gems_discount_2");
            terms = engine::Replace(engine::Replace(offer, "<XX>", std::to_string(world_sale::kGems)), "<YY>",
                                    std::to_string(machine.gemsUnlockAmount));
            break;
        }
    }
    // Done last for all the cases, so each text can name the world itself, next to the prior
    // world's name where that was put in.
    return engine::Replace(terms, "<world>", Localize(machine.machineName));
}

void PopupWorldLockedController::ShowTerms(int price) {
    // Kept so that OnFrame can tell when the terms on display no longer hold. The text and both
    // buttons are set from this one value, so they agree with each other.
    shown_ = StandingOf(*machine);
    description->SetText(TermsText(*machine, shown_));
    buyWithGemsButton->SetActive(shown_.Sells());
    gotchaButton->SetActive(!shown_.Sells());
    buyButtonText->SetText(Localize("popup_world_locked_button_buy_gem_cost", price));
    if (notEnoughGemsController) {
        notEnoughGemsController->currencyToCheck = Currencies::GEM;
        notEnoughGemsController->SetRequiredCoins(price);
    }
}

void PopupWorldLockedController::UnlockWorld() {
    if (!IsVisible()) return;
    // Its time may have run out while the popup was open.
    if (!IsForSale(*machine)) return Init(machine->id);

    PlayerManager& player = *PlayerManager::Instance();
    // The player is charged the price on display, not one worked out anew, so the amount taken is
    // the amount that was read on the button.
    const std::optional<int> price = worldCost->Shown();
    if (!price) return;
    if (!player.HasEnoughCurrency("GEM", *price)) return Util::OpenStoreIfNotVisible();
    // Spending can still fail, so the world is marked as unlocked only after the gems are gone.
    if (!player.SpendGems(*price)) return;

    player.MarkUnlockedMachine(machine->id);
    // The unlock is already recorded here, so it holds even when the world selector is not in the
    // scene to be told about it.
    if (const Ref<Node> screen = engine::scenes::Find(WorldSelectMachineController::kScenePath))
        screen->Get<WorldSelectMachineController>()->OnUnlockButtonPressed(true);
    HidePopup();
}
