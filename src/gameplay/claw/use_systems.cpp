/*
 * Turns touches into paid uses. A touch on an interactable entity sets Use, which triggers one of
 * the two paying systems; these share PayOneUse, which draws a reward, credits it, lowers the use
 * count and clears Use for the next touch. Once the count is at zero, the last system marks the
 * entity for destruction and returns a waiting claw to moving.
 */
#include "gameplay/claw/use_systems.h"

#include "engine/render/screen.h"
#include "foundation/player/player_manager.h"
#include "gameplay/views/entity_link.h"
#include "gameplay/views/view_controller.h"
#include "progression/catalogs/item_catalogs.h"
#include "ui/hud/currencies_controller.h"

namespace {

void Give(Currencies currency, int amount, Vec2 flyFrom) {
    CurrenciesController::SetFromFlyingCurrencyPosition(flyFrom, amount, true, currency);
    // Every currency but COIN goes through GiveGems, so a third one would need its own case here.
    const auto give = currency == Currencies::COIN ? &PlayerManager::GiveCoins : &PlayerManager::GiveGems;
    (*PlayerManager::Instance().*give)(amount, true, true, false);
}

void PayOneUse(Entity& entity, const std::string& rewardId, Vec2 position) {
    for (const Reward* reward : Reward::GetRandomRewardById(rewardId, 1)) {
        const Coin* coin = reward->type == "COINS" ? CoinManager::Instance()->GetOneById(reward->itemId) : nullptr;
        const Gem* gem = reward->type == "GEMS" ? GemManagar::Instance()->GetOneById(reward->itemId) : nullptr;
        if (coin) Give(Currencies::COIN, coin->coinsAmount * reward->quantity, position);
        if (gem) Give(Currencies::GEM, gem->gemsAmount * reward->quantity, position);
        // A reward of another type or with an unknown id pays nothing, but the use is still spent
        // below.
        if (!coin && !gem) engine::log::Warning("{} cannot pay {} {}", rewardId, reward->type, reward->itemId);
    }
    // With three uses, the count goes 2, 1, 0, and at 0 ConsumeItemWithUsesSystem takes over. An
    // entity without a count is not used up here.
    if (entity.hasUsesAmount()) entity.ReplaceUsesAmount(entity.usesAmount().value - 1);
    entity.IsUse(false);
}

}  // namespace

UseOnTouchBeganSystem::UseOnTouchBeganSystem(Contexts& contexts, engine::physics::Layers usableLayers)
    : ReactiveClawSystem(contexts, &Contexts::input, InputMatcher::TouchBegan),
      _usableLayers(std::move(usableLayers)),
      _usable(Game().GetGroup(GameMatcher::UseOnTouchBegan)) {}

void UseOnTouchBeganSystem::React(const Entities& touches) {
    if (_usable->IsEmpty()) return;
    for (const EntityPtr& touch : touches) {
        const Vec2 point = engine::Camera::ScreenToWorld(touch->touchBegan().value);
        for (const Ref<engine::Collider> collider : engine::physics::OverlapPoint(point, _usableLayers)) {
            const EntityPtr entity = EntityLinkExtension::GetEntity(collider->GetNode());
            // A piñata has UseOnTouchBegan from its creation but becomes Interactable only in the
            // claw, so touching one that still lies in the machine does nothing.
            if (entity && entity->isUseOnTouchBegan() && entity->isInteractable()) entity->IsUse(true);
        }
    }
}

void UsePinataSystem::React(const Entities& pinatas) {
    for (const EntityPtr& pinata : pinatas)
        PayOneUse(*pinata, pinata->rewardId().value, pinata->view().value->position());
}

void OnUseRewardSystem::React(const Entities& entities) {
    for (const EntityPtr& entity : entities)
        PayOneUse(*entity, entity->onUseRewardId().value, entity->position().value);
}

void ConsumeItemWithUsesSystem::React(const Entities& usedUp) {
    for (const EntityPtr& entity : usedUp) entity->IsDestroy(true);
    const EntityPtr claw = Game().playerEntity();
    if (claw && claw->isInteractingPhase()) claw->IsInteractingPhase(false).IsMovingPhase(true);
}
