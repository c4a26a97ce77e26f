/*
 * Creates the three contexts from the generated tables, looks after the components that a single
 * entity may carry, and indexes Game entities by id. Canvas access goes through canvasEntity(),
 * and the calls that need a canvas throw when there is none. AddEntityIndices has to run before
 * GetEntityWithId can find anything.
 */
#include "gameplay/entities/contexts.h"

namespace {

const std::string kEntitiesIndex = "Entities";

template <class Ids>
std::unique_ptr<Context> MakeContext(std::string name) {
    return std::make_unique<Context>(
        engine::ecs::ContextInfo{std::move(name), Ids::componentNames, Ids::componentTypes});
}

}  // namespace

Entity& Context::RequireCanvasEntity() {
    const EntityPtr entity = canvasEntity();
    if (!entity) throw engine::ecs::Error(Info().name + " has no entity with CanvasComponent!");
    return *entity;
}

CanvasComponent& Context::canvas() {
    return RequireCanvasEntity().canvas();
}

Entity& Context::SetCanvas(Ref<engine::Canvas> newValue) {
    // A second carrier would break the single-entity lookup on which the canvas methods rest.
    if (hasCanvas()) {
        throw engine::ecs::Error(
            "Could not set canvas!\n" + Info().name + " already has an entity with CanvasComponent!",
            "You should check if the context already has a canvasEntity before setting it or use "
            "context.ReplaceCanvas().");
    }
    return CreateEntity().AddCanvas(newValue);
}

Entity& Context::ReplaceCanvas(Ref<engine::Canvas> newValue) {
    const EntityPtr entity = canvasEntity();
    // With no canvas yet, this falls back to SetCanvas, which makes the entity.
    return entity ? entity->ReplaceCanvas(newValue) : SetCanvas(newValue);
}

void Context::RemoveCanvas() {
    DestroyEntity(RequireCanvasEntity());
}

// Takes the Entity setter as a pointer, so that one body serves each unique flag. Setting a flag
// that is already carried, or clearing one that is not, does nothing.
void Context::SetUniqueFlag(const EntityPtr& carrier, Entity& (Entity::*setFlag)(bool), bool value) {
    if (value && !carrier) (CreateEntity().*setFlag)(true);
    if (!value && carrier) DestroyEntity(*carrier);
}

void Contexts::SetAllContexts() {
    // Assigning destroys the context held before, so pointers from an earlier allContexts() no
    // longer hold.
    game = MakeContext<GameComponentIds>("Game");
    input = MakeContext<InputComponentIds>("Input");
    pools = MakeContext<PoolsComponentIds>("Pools");
}

void EntityIndexContextExtensions::AddEntityIndices(Contexts& contexts) {
    contexts.game->AddEntityIndex(kEntitiesIndex, GameMatcher::EntityId,
                                  [](const Entity& entity) { return entity.entityId().value; });
}

EntityPtr EntityIndexContextExtensions::GetEntityWithId(const Context& context, const std::string& id) {
    const auto* index = context.GetEntityIndex(kEntitiesIndex);
    // Also null while the index has not been added.
    return index ? index->GetEntity(id) : nullptr;
}
