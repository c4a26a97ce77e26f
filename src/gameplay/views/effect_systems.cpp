/*
 * Creates an effect entity from the template path held in the source entity's own component when
 * it is used, destroyed or made interactable.
 */
#include "gameplay/views/effect_systems.h"

#include "gameplay/views/view_controller.h"

namespace {

// The position is read from the source's view, so a view is required; each system's Filter ensures
// it.
Entity& CreateEffect(Context& game, const std::string& templatePath, const Entity& source) {
    return game.CreateEntity().AddPrefabName(templatePath).AddPosition(source.view().value->position());
}

}  // namespace

void OnUseVfxSystem::React(const Entities& entities) {
    for (const EntityPtr& entity : entities) CreateEffect(Game(), entity->onUseVfx().value, *entity);
}

void OnDestroyVfxSystem::React(const Entities& entities) {
    for (const EntityPtr& entity : entities) CreateEffect(Game(), entity->onDestroyVfx().value, *entity);
}

void OnInteractableVfxSystem::React(const Entities& entities) {
    for (const EntityPtr& entity : entities) {
        Entity& effect = CreateEffect(Game(), entity->onInteractableVfx().value, *entity);
        // The target is stored as an id, so the effect does not retain the entity it follows.
        effect.IsFollowTarget(true).AddTargetEntityId(entity->entityId().value);
    }
}
