/*
 * Defines the accessors that entity.h declares, by expanding the same lists. The macros reuse
 * names that entity.h undefines at its end. Each change passes a component type or value to the
 * base entity and then returns this entity.
 */
#include "gameplay/entities/entity.h"

#define CHAINING(signature, statement) \
    Entity& Entity::signature {        \
        statement;                     \
        return *this;                  \
    }
#define FLAG_ACCESSORS(Name, name, Type) CHAINING(Is##Name(bool value), SetFlag<Name##Component>(value))
// Add and Replace are left out because their parameters differ from record to record; they are
// written by hand at the end.
#define RECORD_ACCESSORS(Name, name, Type)  \
    Name##Component& Entity::name() const { \
        return Get<Name##Component>();      \
    }                                       \
    CHAINING(Remove##Name(), Remove<Name##Component>())
// The row for Text gives text(), RemoveText(), AddText(std::string) and ReplaceText(std::string).
// The argument is taken by value and moved into the component.
#define VALUE_ACCESSORS(Name, name, Type)                                         \
    RECORD_ACCESSORS(Name, name, Type)                                            \
    CHAINING(Add##Name(Type newValue), Add(Name##Component{std::move(newValue)})) \
    CHAINING(Replace##Name(Type newValue), Replace(Name##Component{std::move(newValue)}))
// Pasting the row's kind picks the macro: VALUE leads to VALUE_ACCESSORS.
#define COMPONENT_ACCESSORS(Kind, Name, name, Type) Kind##_ACCESSORS(Name, name, Type)

GAME_COMPONENTS(COMPONENT_ACCESSORS)
INPUT_ONLY_COMPONENTS(COMPONENT_ACCESSORS)

Entity& Entity::AddCollision(std::string newEmiterId, engine::Collision newCollision) {
    Add(CollisionComponent{std::move(newEmiterId), newCollision});
    return *this;
}

Entity& Entity::ReplaceCollision(std::string newEmiterId, engine::Collision newCollision) {
    Replace(CollisionComponent{std::move(newEmiterId), newCollision});
    return *this;
}

Entity& Entity::AddSavedPosition(Vec2 newPosition, float newRotation) {
    Add(SavedPositionComponent{newPosition, newRotation});
    return *this;
}

Entity& Entity::ReplaceSavedPosition(Vec2 newPosition, float newRotation) {
    Replace(SavedPositionComponent{newPosition, newRotation});
    return *this;
}
