/*
 * Runs down timers and removes entities flagged Destroy, passing the flag from parent to child by
 * id.
 */
#include "gameplay/systems/lifetime_systems.h"

void LifeTimeSystem::Execute() {
    for (const EntityPtr& entity : _mortal->GetEntities()) {
        // The test is strict: with 0.5 left and a delta of 0.5 the value is 0, and the entity
        // lasts another pass.
        if ((entity->lifeTime().value -= Time().delta) < 0) entity->IsDestroy(true);
    }
}

void CooldownSystem::Execute() {
    for (const EntityPtr& entity : _cooling->GetEntities()) {
        if ((entity->cooldown().value -= Time().delta) < 0) entity->RemoveCooldown();
    }
}

DestroyEntityChildsSystem::DestroyEntityChildsSystem(Contexts& contexts)
    : _parents(contexts.game->GetGroup(AllOf(GameMatcher::Destroy, GameMatcher::EntityId))),
      _children(contexts.game->GetGroup(GameMatcher::ParentEntityId)) {}

void DestroyEntityChildsSystem::Execute() {
    // Takes last pass's ids and empties the list in one step, so ids added below wait for the next
    // pass.
    std::vector<std::string> parentIds = std::exchange(_lostParentIds, {});
    for (const EntityPtr& parent : _parents->GetEntities()) parentIds.push_back(parent->entityId().value);
    if (parentIds.empty()) return;
    for (const EntityPtr& child : _children->GetEntities()) {
        if (!engine::Contains(parentIds, child->parentEntityId().value)) continue;
        child->IsDestroy(true);
        // If A is flagged, its child B is flagged now, and B's id kept here reaches B's child C
        // next pass.
        if (child->hasEntityId()) _lostParentIds.push_back(child->entityId().value);
    }
}

DestroyEntitySystem::DestroyEntitySystem(Contexts& contexts)
    : ReactiveSystem({{*contexts.game, GameMatcher::Destroy}, {*contexts.pools, PoolsMatcher::Destroy}}),
      _contexts(contexts) {}

void DestroyEntitySystem::React(const Entities& entities) {
    // Entities from both contexts arrive in one list, so each is destroyed by the context that
    // holds it.
    for (const EntityPtr& entity : entities) {
        (_contexts.game->HasEntity(*entity) ? _contexts.game : _contexts.pools)->DestroyEntity(*entity);
    }
}
