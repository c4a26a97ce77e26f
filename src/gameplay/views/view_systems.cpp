/*
 * Carries entities into the scene and out again: a prefab name becomes a linked view, positions
 * are copied onto views, and a destroyed entity loses its view. The systems reach the view through
 * the entity's View component, so it is added once the link exists and removed last. Followers
 * read the position of the target's view, not the target's Position.
 */
#include "gameplay/views/view_systems.h"

#include "engine/scene/scenes.h"
#include "gameplay/views/assets2.h"
#include "gameplay/views/entity_link.h"
#include "gameplay/views/view_controller.h"

AddViewSystem::AddViewSystem(Contexts& contexts, Node& canvasElements, bool isMimic)
    : ReactiveClawSystem(contexts, &Contexts::game, GameMatcher::PrefabName),
      _canvasElementsContainer(canvasElements),
      _container(isMimic ? canvasElements
                         : engine::scenes::Of(canvasElements)->Top().AddChild(Game().Info().name + " Views")) {}

void AddViewSystem::React(const Entities& entities) {
    for (const EntityPtr& entity : entities) {
        Node& parent = entity->isCanvasElement() ? *_canvasElementsContainer : *_container;
        const Ref<ViewController> view = Assets2::Instantiate<ViewController>(entity->prefabName().value, parent);
        // An entity whose prefab gives no view is marked for destruction, and the rest of the
        // batch goes on.
        if (!view) {
            entity->IsDestroy(true);
            continue;
        }
        view->Link(*entity, Game());
        entity->AddView(view);
        // Comes last, because listeners of OnInit may use the link and the View component.
        view->TriggerInit();
    }
}

FollowTargetSystem::FollowTargetSystem(Contexts& contexts)
    : _contexts(contexts),
      _followTarget(
          contexts.game->GetGroup(AllOf(GameMatcher::FollowTarget, GameMatcher::View, GameMatcher::TargetEntityId))) {}

void FollowTargetSystem::Execute() {
    for (const EntityPtr& follower : _followTarget->GetEntities()) {
        const EntityPtr target =
            EntityIndexContextExtensions::GetEntityWithId(*_contexts.game, follower->targetEntityId().value);
        if (target) {
            follower->ReplacePosition(target->view().value->position());
        } else {
            // Clearing FollowTarget takes the follower out of the group, so it is not handled
            // again while it awaits destruction.
            follower->IsFollowTarget(false).IsDestroy(true);
        }
    }
}

void RenderPositionSystem::React(const Entities& entities) {
    for (const EntityPtr& entity : entities) entity->view().value->SetPosition(entity->position().value);
}

void DestroyViewSystem::React(const Entities& entities) {
    for (const EntityPtr& entity : entities) {
        Node& object = entity->view().value->GetNode();
        EntityLinkExtension::Unlink(object);
        Assets2::Destroy(object);
        entity->RemoveView();
    }
}
