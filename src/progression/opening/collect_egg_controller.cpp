/*
 * Turns an opened egg into rewards and shows the toys among them. CollectEgg picks a path
 * (tutorial toys, guaranteed toys or random draws), each path grants through GrantEggReward, and
 * Cleanup then frees the slot and saves. Toys and rewards are granted during the call, while with
 * a double reward their displays wait in `actions`. ExecuteQueue takes the next display when a
 * popup closes, and closing this popup runs the follow-ups in AfterClosing. The field
 * eggBeingOpened is set only between the start of CollectEgg and Cleanup.
 */
#include "progression/opening/collect_egg_controller.h"

#include "foundation/boot/initialization_manager.h"
#include "foundation/data/dao.h"
#include "foundation/player/player_manager.h"
#include "gameplay/content/items_helper.h"
#include "gameplay/entities/contexts.h"
#include "platform/preferences.h"
#include "progression/boosts/boost_enum.h"
#include "progression/catalogs/toy_manager.h"
#include "progression/eggs/egg_manager.h"
#include "progression/machines/machine_manager.h"
#include "progression/opening/rarity_group_controller.h"
#include "progression/opening/show_toy_modal_controller.h"
#include "progression/opening/toy_image_controller.h"
#include "progression/rewards/reward_keys.h"
#include "progression/rewards/reward_manager.h"
#include "progression/slots/slot_button_controller.h"
#include "progression/slots/slots_controller.h"
#include "progression/tutorial/tutorial_helper.h"
#include "progression/tutorial/tutorial_steps.h"
#include "services/ads/ad_manager.h"
#include "services/ads/attribution_manager.h"
#include "services/localization/localization_manager.h"
#include "services/notifications/notification_manager.h"
#include "services/privacy/ccpa.h"
#include "ui/popups/popup_manager.h"

namespace {

constexpr int kToysWithoutInterstitials = 18;
constexpr int kSecondTutorialEggCount = 20;
constexpr float kFarewellSeconds = 10;

// Empty, which stands for the current machine, for an egg that no machine holds.
std::string MachineOf(const Egg& egg) {
    const Machine* machine = EggManager::Instance()->GetMachine(egg);
    return machine ? machine->id : "";
}

int OwnedToysOf(const Egg& egg) {
    return ToyManager::Instance()->GetOwnedToysByMachineCount(MachineOf(egg));
}

// Null when the player has every toy that the egg could hold.
const Toy* DrawNewToy(const Egg& egg) {
    const ToyManager& toys = *ToyManager::Instance();
    return toys.GetToy(toys.GetNotOwnedToyId(MachineOf(egg)));
}

// Due once the collected toys reach the configured threshold and no piece is unlocked yet. Without
// a threshold in the config it is never due.
bool IsFirstPuzzlePieceDue() {
    const PlayerManager& player = *PlayerManager::Instance();
    const std::optional<int> threshold = Config::TryGetInt("toys_amount_for_1st_puzzle_piece");
    return !player.IsAnyPuzzlePieceUnlocked() && threshold && player.GetCollectedToysCount() >= *threshold;
}

// Never below 1, so a missing boost row or an amount of zero still yields one reward.
int DoubleRewardCount() {
    const Boost* boost = FindRow(Boost::GetAllBoosts(), &Boost::id, BoostId(BoostEnum::DOUBLEREWARD));
    return boost ? std::max(boost->amount_of_rewards, 1) : 1;
}

// Advancing the step here takes the player off kLastEgg, the step at which Cleanup calls this.
void FinishTutorial() {
    if (const Ref<SlotsController> bar = SlotsController::Find()) bar->ShowHideTutorialArrow(false);
    AttributionManager::SendEvent("Tutorial_End");
    PlayerManager::Instance()->StartRoutine(NotificationManager::RequestPermissionToSendNotifications());
    PlayerManager::Instance()->AdvanceTutorialStep();
    PlayerManager::Instance()->TutorialDone();
    TutorialHelper::Say("tutorial_tumblett_catch_em_all", kFarewellSeconds);
}

// Runs each time the popup closes, but acts only at the two steps it tests. At kFirstEgg it also
// puts the second tutorial egg into the game, kSecondTutorialEggCount times over.
void MoveTutorialPastFirstToy() {
    PlayerManager& player = *PlayerManager::Instance();
    if (player.GetTutorialStep() == tutorial_step::kFirstEgg) {
        player.AdvanceTutorialStep();
        if (const Egg* egg = EggManager::Instance()->GetOneById("EGG_TUTORIAL_2")) {
            for (int i = 0; i < kSecondTutorialEggCount; ++i)
                ItemsHelper::CreateEgg(*egg, *Contexts::sharedInstance().game);
        }
        TutorialHelper::Say("tutorial_tumblett_look_another_egg");
    }
    // The step is read afresh, because the block above may just have advanced it.
    if (player.GetTutorialStep() == tutorial_step::kFirstToySeen) player.AdvanceTutorialStep();
}

// Counts the owned toys over all the machines that GetAllMachines(true) gives. The comparison is
// strict: 18 toys still show no interstitial, 19 do, unless the player is a minor or premium.
bool IsInterstitialDue() {
    int toys = 0;
    for (const Machine* machine : MachineManager::Instance()->GetAllMachines(true)) {
        toys += ToyManager::Instance()->GetOwnedToysByMachineCount(machine->id);
    }
    return toys > kToysWithoutInterstitials && !CCPA::isMinor() && !PlayerManager::Instance()->GetPlayer().premiumUser;
}

}  // namespace

void CollectEggController::OnStart() {
    InitializationManager::WhenReady(*this, [this] { Prepare(); });
}

// Waits for initialization because it reads the config. The subscription is what drives the queue:
// from then on each popup that opens or closes reaches ExecuteQueue.
void CollectEggController::Prepare() {
    maxRandomNumber = Config::GetInt("max_random_number_to_get_toys");
    OnPopupToggling().Subscribe(*this, &CollectEggController::ExecuteQueue);
}

void CollectEggController::CollectEgg(const std::string& eggId, SlotButtonController& slbc, int slotIndex,
                                      bool forced) {
    PlayerManager& player = *PlayerManager::Instance();
    screenShotButton->SetActive(false);
    Overlay->SetActive(false);
    player.IncrementEggsOpened();
    player.IncreaseDailyTaskWithType("OPEN_EGGS", 1);

    // Kept in the field for GrantToy, which is not handed the egg but passes it on to the reveal.
    const Egg* egg = eggBeingOpened = EggManager::Instance()->GetOneById(eggId);
    if (player.GetTutorialStep() != tutorial_step::kDone) return GiveTutorialToys(forced, slbc, slotIndex);

    platform::Prefs().SetString(reward_keys::kLastEggToOpen, eggId);
    // The odds come from the row whose amountOfToys equals the number of toys owned in the egg's
    // machine. With 5 owned, only a row for exactly 5 matches. An unknown egg or a missing row
    // falls back to the tutorial toys.
    const EggContent* content =
        egg ? FindRow(EggContent::GetListOfEggcontent(*egg), &EggContent::amountOfToys, OwnedToysOf(*egg)) : nullptr;
    if (!content) return GiveTutorialToys(forced, slbc, slotIndex);

    const bool isDouble = player.IsboostApplied(slotIndex, BoostId(BoostEnum::DOUBLEREWARD));
    const int count = isDouble ? DoubleRewardCount() : 1;
    if (player.IsboostApplied(slotIndex, BoostId(BoostEnum::GUARANTEEDTOY))) {
        // Each pass draws again after the previous toy was granted. When no new toy is left,
        // DrawNewToy gives null and the egg's duplicate reward takes its place.
        for (int i = 0; i < count; ++i) GrantEggReward(DrawNewToy(*egg), egg, true, isDouble, false);
    } else {
        const bool endsWithPuzzlePiece = IsFirstPuzzlePieceDue();
        // A due puzzle piece replaces one random reward instead of adding to them. With a count of
        // 2, the loop runs once and the piece comes second; with a count of 1, the loop is skipped
        // and the piece is the whole yield.
        for (int i = endsWithPuzzlePiece ? 1 : 0; i < count; ++i) GrantRandomReward(*content, *egg, isDouble);
        if (endsWithPuzzlePiece) GrantEggReward(nullptr, nullptr, true, isDouble, true);
    }
    Cleanup(forced, slbc, slotIndex);
}

void CollectEggController::GrantRandomReward(const EggContent& eggContent, const Egg& egg, bool queue) {
    PlayerManager& player = *PlayerManager::Instance();
    // A draw equal to the probability also wins. A player at the pain point gets a new toy
    // whatever the draw, as long as one is left.
    const bool isLucky = eggContent.probability >= engine::random::Range(0, maxRandomNumber);
    const bool isOwed = player.IsPlayerInPainPointForEggs();
    GrantEggReward(isLucky || isOwed ? DrawNewToy(egg) : nullptr, &egg, true, queue, false);
    // GrantToy resets this too, but it does not run when every toy is already owned, and the debt
    // has to be cleared then as well.
    if (isOwed) player.ResetPlayerPainPoint();
}

// The arguments rank in order: a toy wins over the egg, and the egg over the puzzle piece, so a
// caller that wants the piece must pass null for both. With nothing to give, it only logs an
// error.
void CollectEggController::GrantEggReward(const Toy* toy, const Egg* egg, bool grantToy, bool queue,
                                          bool grantPuzzlePiece) {
    if (toy) return GrantToy(*toy, grantToy, queue);
    if (!egg && !grantPuzzlePiece) return engine::log::Error("What the hell! no toy and no egg??\?!");

    RewardManager& rewards = *RewardManager::Instance();
    const auto grant = [&] {
        if (egg) {
            rewards.TryToGiveOnDuplicateReward(egg->eggRewardOnDuplicateId, OwnedToysOf(*egg), true);
        } else {
            rewards.RewardPuzzlePieceToPlayer();
        }
    };
    if (queue) {
        // The grant goes through HoldDisplays so that what it would show becomes an entry in this
        // queue, in line with the toys.
        actions.Add(rewards.HoldDisplays(grant));
    } else {
        grant();
    }
}

void CollectEggController::GrantToy(const Toy& toy, bool addToCollection, bool queue) {
    PlayerManager& player = *PlayerManager::Instance();
    player.ResetPlayerPainPoint();
    if (queue) {
        // The egg is captured by value now, since Cleanup sets eggBeingOpened to null before a
        // queued display runs. The toy is held by reference and has to outlive its place in the
        // queue.
        actions.Add([this, &toy, from = eggBeingOpened] {
            ShowToy(toy, from);
            return true;
        });
    } else {
        ShowToy(toy, eggBeingOpened);
    }
    // Reached without waiting for a queued display, so the toy is in the collection, and in the
    // save that Cleanup makes, before the player has seen it.
    if (!addToCollection) return;
    player.GrantItem(toy.id, true, true);
    player.IncreaseDailyTaskWithType("UNLOCK_TOYS", 1);
}

void CollectEggController::ShowToy(const Toy& toy, const Egg* from) {
    ShowPopup();
    rgc->SetStars(toy.rarity);
    toyImageController->Init(toy);
    worldName->SetText(Localize(toy.machineId + "_name"));
    modalContainer->FillModal(toy.name, toy.description);
    OnToyShown.Raise(toy, from);
}

// Grants the first of the two configured toys that the player lacks, never both in one call. If
// both are owned nothing is granted, yet Cleanup still frees the slot.
void CollectEggController::GiveTutorialToys(bool forced, SlotButtonController& slbc, int slotIndex) {
    for (const char* key : {"tutorial_toy_1", "tutorial_toy_2"}) {
        const std::string& toyId = Config::GetText(key);
        if (PlayerManager::Instance()->HasItem(toyId)) continue;
        GrantEggReward(ToyManager::Instance()->GetToy(toyId), nullptr, true, false, false);
        break;
    }
    Cleanup(forced, slbc, slotIndex);
}

void CollectEggController::Cleanup(bool forced, SlotButtonController& slbc, int slotIndex) {
    PlayerManager& player = *PlayerManager::Instance();
    // Queued toys hold their own copy of this pointer, so clearing it before they are shown loses
    // nothing.
    eggBeingOpened = nullptr;
    if (player.GetTutorialStep() == tutorial_step::kLastEgg) FinishTutorial();
    // After a paid opening, the queue starts when the speed-up popup has gone.
    if (!forced && !visible) actions.ShowNext();

    // The slot is freed before the save, so that the stored state has both the rewards and the
    // empty slot.
    player.FreeSlot(slotIndex);
    slbc.Clean();
    player.SavePlayer();
    // After the slot is empty, so that the offer for full slots sees it free.
    EggManager::Instance()->TriggerCheckOfNextFreeSlot();
}

void CollectEggController::ExecuteQueue(bool showing, Ref<Node> go) {
    // Ends here while a popup is opening, while this one is visible, or when the queue had
    // something to show. Only an idle queue lets the other rewards move on.
    if (showing || visible || actions.ShowNext()) return;
    // This popup never raises OnPopupClose, so it moves the other rewards on by itself.
    if (go.Get() == &GetNode()) RewardManager::Instance()->ManageRewards();
}

void CollectEggController::ToggleVisibility() {
    PopupBaseController::ToggleVisibility();
    if (!visible) AfterClosing();
}

// Goes through the toggle so that AfterClosing runs on this path too. The check keeps a hidden
// popup from being opened by it.
void CollectEggController::HidePopup() {
    if (visible) ToggleVisibility();
}

void CollectEggController::AfterClosing() {
    PlayerManager& player = *PlayerManager::Instance();
    if (player.ShowRateUs()) {
        if (const auto question = PopupManager::Find("PopupFun")) question->ShowPopup();
    }
    MoveTutorialPastFirstToy();
    player.ShowStarterPack();
    if (IsInterstitialDue()) AdManager::Instance()->ShowInterstitial();
}

// Takes the last EGG row of the current machine's content. The egg itself is not passed on, so
// with every toy owned this logs an error and gives no duplicate reward.
void CollectEggController::Debug_GrantToy() {
    const Rows<ContentData> eggs =
        RowsWhere(ContentData::GetContentForActualMachine(), &ContentData::entityType, "EGG");
    const Egg* egg = eggs.empty() ? nullptr : EggManager::Instance()->GetOneById(eggs.back()->entityId);
    if (egg) GrantEggReward(DrawNewToy(*egg), nullptr, true, false, false);
}
