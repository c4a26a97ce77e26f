/*
 * Carries grabbed items and pays for them. While an item is held, its body is kinematic and its
 * view is moved to the claw's grab point on each pass. When the claw enters the reward phase, each
 * grabbed item is marked for destruction and paid by kind, the claw goes back to moving, and the
 * player is saved. The piñata system reacts to the same phase and has to run after the payout,
 * because it takes back both the destruction mark and the moving phase.
 */
#include "gameplay/claw/reward_systems.h"

#include "foundation/data/dao.h"
#include "foundation/player/player_manager.h"
#include "gameplay/claw_requests.h"
#include "gameplay/views/feedback.h"
#include "gameplay/views/view_controller.h"
#include "platform/preferences.h"
#include "progression/catalogs/item_catalogs.h"
#include "progression/eggs/egg_manager.h"
#include "progression/rewards/reward_keys.h"
#include "screens/rewards/popup_get_coin_controller.h"
#include "screens/rewards/popup_get_gem_controller.h"
#include "services/audio/audio_manager.h"
#include "services/localization/localization_manager.h"
#include "ui/popups/popup_manager.h"

using engine::RigidBody;

namespace {

// A coin pays this share of what it costs to hatch a common egg at once.
constexpr float kLeastCoinShare = 0.2f;
constexpr float kMostCoinShare = 0.4f;
constexpr float kFreshEggTimeLeft = 0.99f;
constexpr char kCoinRarity[] = "COMMON";

// Called when an item joins or leaves the grabbed group. Leaving can also mean that the item has
// lost its view or its body, hence the check before the body is touched.
void SetHeld(const Entity& item, bool held) {
    const Ref<RigidBody> body = item.hasView() && item.hasRigidBody2D() ? item.rigidBody2D().value : nullptr;
    if (!body) return;
    body->SetType(held ? RigidBody::Type::Kinematic : RigidBody::Type::Dynamic);
    body->SetFreezeRotation(held);
}

// Takes back the destruction mark that Pay has already set, so the egg stays in the machine.
// Clearing Grabbed also removes it from the grabbed group, which makes its body dynamic again and
// lets it fall.
void DropBack(Entity& egg) {
    egg.IsGrabbed(false).IsDestroy(false);
    claw_requests::FloatingMessage(Localize("tumblett_speak_no_more_slots_available"));
    PlaySound("EggFalling");
    feedback::Smile("Failed");
}

void PayEgg(Entity& item) {
    PlayerManager& player = *PlayerManager::Instance();
    // The daily task counts the grab even when no slot is free and the egg drops back.
    player.IncreaseDailyTaskWithType("GRAB_EGG");
    if (player.GetFreeSlot().empty()) return DropBack(item);

    EggManager& eggs = *EggManager::Instance();
    if (const Egg* egg = eggs.GetOneById(item.dataId().value)) eggs.EggToHatch(*egg, engine::DateTime::Min(), "", true);
    feedback::Smile("Grabbing");
}

void PayCoin() {
    PlayerManager& player = *PlayerManager::Instance();
    platform::Prefs().SetInt(reward_keys::kGotCoin, 1);
    player.IncreaseDailyTaskWithType("GRAB_COINS");

    const std::string& machine = player.GetCurrentMachine();
    const int toys = static_cast<int>(player.GetcollectedToys(machine).size());
    // The price that the coin is a share of; in the tutorial it is a fixed one, without the price table.
    const int cost = EggTime::GetCoinCost(toys, kCoinRarity, kFreshEggTimeLeft, machine);
    // The cast cuts off the fraction: at a cost of 50, a drawn share of 0.33 gives 16.5 and the
    // coin is worth 16.
    const int amount = static_cast<int>(engine::random::Range(kLeastCoinShare, kMostCoinShare) * cost);
    if (const auto popup = PopupManager::Find<PopupGetCoinController>(PopupGetCoinController::kName)) {
        popup->Init(Coin(DAO::Data().Items.Coin.at(0), amount), true, true, true, true);
    }
    engine::log::Info("Egg Cost: {} Earn between; {} , {} You should pay: {}", cost, kLeastCoinShare, kMostCoinShare,
                      amount);
    engine::log::Info("A coin pays {} coins: between {} and {} of {}, the price of hatching a {} egg with {} toys",
                      amount, kLeastCoinShare, kMostCoinShare, cost, kCoinRarity, toys);
    feedback::Smile("Grabbing");
}

void PayGem(const Entity& item) {
    PlayerManager& player = *PlayerManager::Instance();
    player.IncreaseDailyTaskWithType("GRAB_GEMS");
    const Gem* gem = GemManagar::Instance()->GetOneById(item.dataId().value);
    if (!gem) return engine::log::Error("There is no gem {}", item.dataId().value);

    if (const auto popup = PopupManager::Find<PopupGetGemController>(PopupGetGemController::kName)) popup->Init(*gem);
    player.GiveGems(gem->gemsAmount);
    feedback::Smile("Grabbing");
}

void Pay(Entity& item) {
    // The mark comes first because PayEgg may take it back through DropBack; set afterwards, it
    // would destroy an egg that found no slot. A piñata that is none of the kinds below is marked
    // but not paid.
    item.IsDestroy(true);
    if (item.isEgg()) PayEgg(item);
    if (item.isCoin()) PayCoin();
    if (item.isGem()) PayGem(item);
}

}  // namespace

ProcessGrabbedSystem::ProcessGrabbedSystem(Contexts& contexts)
    : _contexts(contexts),
      _grabbed(contexts.game->GetGroup(
          AllOf(GameMatcher::Grabbed, GameMatcher::RigidBody2D, GameMatcher::Item, GameMatcher::View))) {
    _grabbed->onEntityAdded.Subscribe(*this, [](const EntityPtr& item) { SetHeld(*item, true); });
    _grabbed->onEntityRemoved.Subscribe(*this, [](const EntityPtr& item) { SetHeld(*item, false); });
}

void ProcessGrabbedSystem::Execute() {
    for (const EntityPtr& item : _grabbed->GetEntities()) {
        item->view().value->SetPosition(_contexts.game->playerEntity()->grabbingPosition().value->WorldPosition());
    }
}

// Unlike the group above, this one asks for no view or body, so a held item that lacks either is
// still paid.
ProcessRewardPhaseSystem::ProcessRewardPhaseSystem(Contexts& contexts)
    : ReactiveClawSystem(contexts, &Contexts::game, GameMatcher::RewardPhase),
      _grabbedItems(Game().GetGroup(AllOf(GameMatcher::Grabbed, GameMatcher::Item))) {}

void ProcessRewardPhaseSystem::React(const Entities& claws) {
    for (const EntityPtr& claw : claws) {
        // A payment that fails must not leave the claw stuck.
        for (const EntityPtr& item : _grabbedItems->GetEntities()) engine::Guarded(*this, [&] { Pay(*item); });
        claw->IsRewardPhase(false).IsMovingPhase(true);
        // By now the paid items carry their destruction mark, so GetItems leaves them out of the
        // machine's contents.
        PlayerManager::Instance()->SavePlayer();
    }
}

ProcessGrabbedPinataSystem::ProcessGrabbedPinataSystem(Contexts& contexts)
    : ReactiveClawSystem(contexts, &Contexts::game, GameMatcher::RewardPhase),
      _grabbedPinatas(Game().GetGroup(AllOf(GameMatcher::Grabbed, GameMatcher::Pinata))) {}

void ProcessGrabbedPinataSystem::React(const Entities& claws) {
    if (_grabbedPinatas->IsEmpty()) return;
    for (const EntityPtr& claw : claws) claw->IsMovingPhase(false).IsInteractingPhase(true);
    // Interactable is what makes taps count. Use is cleared so that the piñata cannot pay before
    // it is tapped.
    for (const EntityPtr& pinata : _grabbedPinatas->GetEntities())
        pinata->IsDestroy(false).IsUse(false).IsInteractable(true);
}
