/*
 * Matches each used entity against the listeners by entity id, and calls those that share it.
 */
#include "gameplay/systems/notify_systems.h"

NotifyOnUsedListenersSystem::NotifyOnUsedListenersSystem(Contexts& contexts)
    : ReactiveClawSystem(contexts, &Contexts::game, GameMatcher::Use),
      _listeners(Game().GetGroup(AllOf(GameMatcher::OnUsedListener, GameMatcher::EntityId))) {}

void NotifyOnUsedListenersSystem::React(const Entities& used) {
    for (const EntityPtr& entity : used) {
        for (const EntityPtr& candidate : _listeners->GetEntities()) {
            if (candidate->entityId().value != entity->entityId().value) continue;
            // The component may hold a listener that no longer exists, in which case Get gives
            // null and the entry is passed over.
            if (OnUsedListener* listener = candidate->onUsedListener().value.Get()) listener->OnUsed();
        }
    }
}
