#pragma once

#include <memory>
#include <utility>

#include "engine/ecs/entity.h"
#include "gameplay/entities/components.h"

#define FLAG_ACCESSORS(Name, name, Type) \
    bool is##Name() const {              \
        return Has<Name##Component>();   \
    }                                    \
    Entity& Is##Name(bool value);
#define DATA_ACCESSORS(Name, name)     \
    Name##Component& name() const;     \
    bool has##Name() const {           \
        return Has<Name##Component>(); \
    }                                  \
    Entity& Remove##Name();
#define VALUE_ACCESSORS(Name, name, Type) \
    DATA_ACCESSORS(Name, name)            \
    Entity& Add##Name(Type newValue);     \
    Entity& Replace##Name(Type newValue);
#define RECORD_ACCESSORS(Name, name, Type) DATA_ACCESSORS(Name, name)
#define COMPONENT_ACCESSORS(Kind, Name, name, Type) Kind##_ACCESSORS(Name, name, Type)

// An entity of the claw game. Every change answers the entity, so that calls chain.
//   a flag:           isEgg(), IsEgg(true)
//   a data component: text().value, hasText(), AddText(value), ReplaceText(value), RemoveText()
//   a listener:       AddMovingPhaseListener(*this)
class Entity : public engine::ecs::Entity {
public:
    using engine::ecs::Entity::Entity;

    GAME_COMPONENTS(COMPONENT_ACCESSORS)
    INPUT_ONLY_COMPONENTS(COMPONENT_ACCESSORS)

    Entity& AddCollision(std::string newEmiterId, engine::Collision newCollision);
    Entity& ReplaceCollision(std::string newEmiterId, engine::Collision newCollision);
    Entity& AddSavedPosition(Vec2 newPosition, float newRotation);
    Entity& ReplaceSavedPosition(Vec2 newPosition, float newRotation);

    // For whoever keeps the entity beyond this call.
    std::shared_ptr<Entity> Retain() { return std::static_pointer_cast<Entity>(shared_from_this()); }
};

using EntityPtr = std::shared_ptr<Entity>;

#undef FLAG_ACCESSORS
#undef DATA_ACCESSORS
#undef VALUE_ACCESSORS
#undef RECORD_ACCESSORS
#undef COMPONENT_ACCESSORS
