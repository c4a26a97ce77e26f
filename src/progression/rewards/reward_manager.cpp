/*
 * Grants rewards and decides when their popups open. The granting methods all lead to
 * RewardPlayer, which passes each row to Grant, notes which toys and hats were new, and hands the
 * resulting displays to Present. A duplicate toy or hat pays with another draw that enters
 * RewardPlayer again, so grantDepth limits the nesting and held collects the popups of the inner
 * calls. With nothing held, Present opens the first popup and queues the rest, and each popup that
 * closes makes ManageRewards open the next.
 */
#include "progression/rewards/reward_manager.h"

#include "engine/core/lists.h"
#include "engine/core/strings.h"
#include "foundation/player/player_manager.h"
#include "platform/preferences.h"
#include "progression/catalogs/hat_manager.h"
#include "progression/catalogs/item_catalogs.h"
#include "progression/catalogs/toy_manager.h"
#include "progression/machines/machine_manager.h"
#include "progression/rewards/coin_rules.h"
#include "progression/rewards/reward_displays.h"
#include "progression/rewards/reward_keys.h"
#include "ui/popups/popup_base_controller.h"

namespace {

constexpr int kMaxDraws = 10;
constexpr char kFallbackKey[] = "REWARD_CHEST_NORMAL";
// Duplicates and finished puzzles pay with further rewards, which the data could send round in a circle.
constexpr int kMaxGrantDepth = 6;

// Gives a variable another value until the end of the scope.
template <class T>
class Override {
public:
    // Keeps the value found at the start, not a default, so nested uses unwind in order: a depth
    // raised from 2 to 3 goes back to 2. This holds for early returns too.
    Override(T& variable, T value) : variable_(variable), before_(std::exchange(variable, value)) {}
    ~Override() { variable_ = before_; }

private:
    T& variable_;
    T before_;
};

void ReportMissing(const Reward& reward) {
    engine::log::Error("The reward {} names the unknown {} {}", reward.rewardId, reward.type, reward.itemId);
}

// An unknown toy counts as not locked, so it stays in the draw and GrantToy reports it.
bool IsToyOfLockedMachine(const Reward* reward) {
    const Toy* toy = reward->type == "TOY" ? ToyManager::Instance()->GetToy(reward->itemId) : nullptr;
    if (!toy || toy->machineId == Machine::kFirstId) return false;
    if (PlayerManager::Instance()->IsMachineUnlocked(toy->machineId)) return false;
    if (MachineManager::Instance()->IsMachinePlayable(toy->machineId)) return false;
    engine::log::Info("MACHINE NOT UNLOCKED FOR TOY: {}", toy->id);
    return true;
}

// "REWARD_WORLD2_PUZZLE" names "MACHINE_0002". Empty for a key without a world.
std::string MachineNamedBy(const std::string& rewardId) {
    for (const std::string& part : engine::Split(rewardId, "_")) {
        if (!engine::Contains(part, "WORLD")) continue;
        // Only the first part with WORLD in it counts. If what remains of it is not a number, the
        // answer is empty and later parts are not tried.
        const std::optional<int> world = engine::ParseInt(engine::Replace(part, "WORLD", ""));
        return world ? fmt::format("MACHINE_{:04}", *world) : "";
    }
    return "";
}

// For the world that the reward names, or else for the current one.
bool GrantPuzzlePiece(const Reward& reward) {
    PlayerManager& player = *PlayerManager::Instance();
    const std::string named = MachineNamedBy(reward.rewardId);
    // An empty or unknown name is no error here; the piece then goes to the current machine.
    const bool namesMachine = Machine::GetMachineById(named) != nullptr;
    if (namesMachine && player.GrantNewPuzzlePiece(named)) {
        platform::Prefs().SetString(reward_keys::kLastPuzzleMachine, named);
        return true;
    }
    // From here on the piece can only go to the current machine, so a name left from an earlier
    // grant would point the reader of this key to the wrong world.
    platform::Prefs().DeleteKey(reward_keys::kLastPuzzleMachine);
    // A machine without pieces left pays its completion reward, and one grant earns that only once.
    if (namesMachine && !player.IsAbleToReceivePuzzlePieceInTheMachine()) return false;
    return player.GrantNewPuzzlePiece();
}

void GrantGems(const Reward& reward) {
    const Gem* gem = GemManagar::Instance()->GetOneById(reward.itemId);
    if (!gem) return ReportMissing(reward);
    PlayerManager::Instance()->GiveGems(gem->gemsAmount * reward.quantity, true, false, true);
}

}  // namespace

struct RewardManager::Novelties {
    std::vector<std::string> toys;
    std::vector<std::string> hats;
};

void RewardManager::OnCreate() {
    PopupBaseController::OnPopupClose().Subscribe(*this, &RewardManager::ManageRewards);
    // No spin is under way at start-up, so its coin rule must not size other rewards.
    if (platform::Prefs().GetString(reward_keys::kLastEggToOpen) == reward_keys::kFromDailySpin) {
        platform::Prefs().DeleteKey(reward_keys::kLastEggToOpen);
    }
}

std::vector<Reward> RewardManager::RewardPlayer(const std::string& key) {
    return RewardPlayer(Reward::GetRewardsById(key), true);
}

std::vector<Reward> RewardManager::RewardPuzzlePieceToPlayer() {
    return RewardPlayer("REWARD_PUZZLE_PIECE");
}

std::vector<Reward> RewardManager::RewardPlayer(const Rows<Reward>& rewards, bool displayReward) {
    if (rewards.empty()) return {};
    // The outermost call runs at depth 0, so six nested levels can grant, at depths 0 to 5. The
    // seventh pays nothing, and the levels above it still finish normally.
    if (grantDepth == kMaxGrantDepth) {
        engine::log::Error("The reward {} leads back to itself", rewards.front()->rewardId);
        return {};
    }
    // This needs its name: an unnamed temporary would put the depth back at the end of this very
    // statement.
    const Override deeper(grantDepth, grantDepth + 1);

    std::vector<Reward> granted;
    Novelties novelties;
    // What is paid in place of a duplicate shows first.
    DisplayQueue displays = HoldDisplays([&] {
        for (const Reward* row : rewards) {
            // Grant may change the quantity, so it works on a copy and the row stays as the data
            // defines it.
            Reward reward = *row;
            // A puzzle piece that could not be placed is left out when popups are shown, so that
            // none announces it. A silent call still answers it to the caller.
            if (Grant(reward, displayReward, novelties) || !displayReward) granted.push_back(reward);
        }
    });
    // Built only after the whole list is granted, when the novelties are complete and the coin
    // quantities settled.
    if (displayReward) displays.Add(DisplaysFor(granted, novelties.toys, novelties.hats));
    Present(std::move(displays));
    return granted;
}

bool RewardManager::Grant(Reward& reward, bool displayReward, Novelties& novelties) {
    PlayerManager& player = *PlayerManager::Instance();
    const std::string& type = reward.type;
    if (type == "PUZZLE") return GrantPuzzlePiece(reward);
    // An unknown or duplicate toy or hat still makes Grant answer true. It gets no popup of its
    // own because it never enters the novelties.
    if (type == "TOY") GrantToy(reward, displayReward, novelties);
    if (type == "HAT") GrantHat(reward, novelties);
    if (type == "GEM" || type == "GEMS") GrantGems(reward);
    // Settle also writes to the reward, so it has to run before the displays read their amounts
    // from it.
    if (type == "COIN" || type == "COINS") player.GiveCoins(coin_rules::Settle(reward), true, false, true);
    if (type == "INGAMECURRENCY") player.GiveInGameCurrency(reward.itemId, reward.quantity);
    return true;
}

void RewardManager::GrantToy(const Reward& reward, bool displayReward, Novelties& novelties) {
    PlayerManager& player = *PlayerManager::Instance();
    const Toy* toy = ToyManager::Instance()->GetToy(reward.itemId);
    if (!toy) return ReportMissing(reward);
    if (player.HasItem(toy->id)) return PayForDuplicate(toy->rewardOnDuplicateId, displayReward);

    novelties.toys.push_back(toy->id);
    player.GrantItem(toy->id, true, false);
    player.SavePlayer();
}

void RewardManager::GrantHat(const Reward& reward, Novelties& novelties) {
    PlayerManager& player = *PlayerManager::Instance();
    const Hat* hat = HatManager::Instance()->GetHat(reward.itemId);
    if (!hat) return ReportMissing(reward);
    if (player.HasHat(hat->id)) return PayForDuplicate(hat->rewardOnDuplicateId, true);

    novelties.hats.push_back(hat->id);
    player.GrantHat(hat->id, true);
}

void RewardManager::PayForDuplicate(const std::string& rewardOnDuplicateId, bool displayReward) {
    // An empty id means that this item pays nothing when it is owned already.
    if (rewardOnDuplicateId.empty()) return;
    TryToGiveOnDuplicateReward(rewardOnDuplicateId, ToyManager::Instance()->GetOwnedToysByMachineCount(),
                               displayReward);
}

std::vector<Reward> RewardManager::RewardPlayerRandomAmountOfRewards(const std::string& key, int amount,
                                                                     bool displayReward) {
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        Rows<Reward> drawn = Reward::GetRandomRewardById(key, amount);
        // Removed toys are not replaced, so fewer rewards than asked for may be paid: a draw of 3
        // with one locked toy pays 2. Only a draw that ends up empty is repeated.
        std::erase_if(drawn, IsToyOfLockedMachine);
        if (!drawn.empty()) return RewardPlayer(drawn, displayReward);
    }
    // After ten empty draws the fallback key pays, and its draw is not filtered for locked
    // machines.
    return RewardPlayer(Reward::GetRandomRewardById(kFallbackKey, amount), displayReward);
}

std::vector<Reward> RewardManager::RewardPlayerUniqueReward(const std::string& key, int amount, bool displayReward) {
    Rows<Reward> lacking = GetUniqueRewardsByKey(key);
    // This also covers a key that holds no toys or hats at all. The draw then runs over the whole
    // key.
    if (lacking.empty()) return RewardPlayerRandomAmountOfRewards(key, amount, displayReward);
    return RewardPlayer(Reward::GetRandomRewardById(lacking, amount), displayReward);
}

Rows<Reward> RewardManager::GetUniqueRewardsByKey(const std::string& key) const {
    const PlayerManager& player = *PlayerManager::Instance();
    // Other types drop out as well. Of five rows with two coin rewards, one owned hat and two
    // missing toys, only the two toys remain.
    return engine::Filter(Reward::GetRewardsById(key), [&](const Reward* reward) {
        return (reward->type == "HAT" && !player.HasHat(reward->itemId)) ||
               (reward->type == "TOY" && !player.HasItem(reward->itemId));
    });
}

const EggRewardOnDuplicate* RewardManager::TryToGiveOnDuplicateReward(const std::string& rewardOnDuplicateId,
                                                                      int toyCount, bool displayReward) {
    const EggRewardOnDuplicate* row = Egg::GetEggRewardOnDuplicate(rewardOnDuplicateId, toyCount);
    // Without a row for this toy count, the id itself serves as the reward key. The caller then
    // gets null, though a reward was still drawn.
    RewardPlayerRandomAmountOfRewards(row ? row->rewardOnDuplicate : rewardOnDuplicateId, 1, displayReward);
    return row;
}

void RewardManager::DisplayRewards(const std::vector<Reward>& rewards, const std::vector<std::string>& ShowToyReward,
                                   const std::vector<std::string>& ShowHatReward) {
    Present(DisplaysFor(rewards, ShowToyReward, ShowHatReward));
}

DisplayQueue RewardManager::HoldDisplays(const std::function<void()>& grant) {
    DisplayQueue displays;
    {
        // held points to a local queue, so the inner block ends the override before that queue is
        // returned. In nested calls the outer queue becomes the target again.
        const Override holding(held, &displays);
        grant();
    }
    return displays;
}

void RewardManager::Present(DisplayQueue displays) {
    // While someone holds the displays nothing opens, and the order of granting is kept for
    // whoever presents them later.
    if (held) return held->Add(std::move(displays));
    // ShowNext removes what it opens or passes over, so only the rest is queued, behind anything
    // already waiting. Of three displays whose first shows nothing, the second opens now and the
    // third waits.
    displays.ShowNext();
    queue.Add(std::move(displays));
}

void RewardManager::ManageRewards() {
    queue.ShowNext();
}
