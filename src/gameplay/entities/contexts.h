#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/ecs/context.h"
#include "gameplay/entities/entity.h"
#include "gameplay/entities/matchers.h"

using Group = engine::ecs::Group<Entity>;
using GroupPtr = std::shared_ptr<Group>;

// A context of the claw game, with direct access to the components that at most one entity carries.
// Setting such a flag makes an entity for it; clearing it, or removing the canvas, destroys the whole entity.
class Context : public engine::ecs::Context<Entity> {
public:
    using engine::ecs::Context<Entity>::Context;

    // Of the Game context.
    EntityPtr canvasEntity() { return Single(GameMatcher::Canvas); }
    CanvasComponent& canvas();
    bool hasCanvas() { return canvasEntity() != nullptr; }
    Entity& SetCanvas(Ref<engine::Canvas> newValue);
    Entity& ReplaceCanvas(Ref<engine::Canvas> newValue);
    void RemoveCanvas();

    EntityPtr playerEntity() { return Single(GameMatcher::Player); }
    bool isPlayer() { return playerEntity() != nullptr; }
    void IsPlayer(bool value) { SetUniqueFlag(playerEntity(), &Entity::IsPlayer, value); }

    // Of the Input context.
    EntityPtr dAOReadyEntity() { return Single(InputMatcher::DAOReady); }
    bool isDAOReady() { return dAOReadyEntity() != nullptr; }
    void IsDAOReady(bool value) { SetUniqueFlag(dAOReadyEntity(), &Entity::IsDAOReady, value); }

    EntityPtr stickUsedEntity() { return Single(InputMatcher::StickUsed); }
    bool isStickUsed() { return stickUsedEntity() != nullptr; }
    void IsStickUsed(bool value) { SetUniqueFlag(stickUsedEntity(), &Entity::IsStickUsed, value); }

private:
    EntityPtr Single(const engine::ecs::Matcher& matcher) { return GetGroup(matcher)->GetSingleEntity(); }
    Entity& RequireCanvasEntity();
    void SetUniqueFlag(const EntityPtr& carrier, Entity& (Entity::*setFlag)(bool), bool value);
};

// The claw game's three contexts. They are replaced with each scene, so keep none of them.
class Contexts {
public:
    Contexts() { SetAllContexts(); }

    static Contexts& sharedInstance() { return engine::RunLocal<Contexts>(); }

    void SetAllContexts();
    std::array<Context*, 3> allContexts() const { return {game.get(), input.get(), pools.get()}; }
    int EntityCount() const { return game->Count() + input->Count() + pools->Count(); }

    std::unique_ptr<Context> game;
    std::unique_ptr<Context> input;
    std::unique_ptr<Context> pools;
};

// The index of the Game context's entities by their EntityId.
namespace EntityIndexContextExtensions {

void AddEntityIndices(Contexts& contexts);
// Null when no entity has the id.
EntityPtr GetEntityWithId(const Context& context, const std::string& id);

}  // namespace EntityIndexContextExtensions
