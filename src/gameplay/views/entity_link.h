#pragma once

#include "engine/prelude.h"
#include "gameplay/entities/entity.h"

class Context;

// Ties a view to its entity, and retains that entity meanwhile.
class EntityLink : public Component {
public:
    const EntityPtr& entity() const { return _entity; }  // Null while unlinked.
    Context* context() const { return _context; }

    void Link(Entity& entity, Context& context);
    void Unlink();

    Event<> onUnlinked;

private:
    EntityPtr _entity;
    Context* _context = nullptr;
};

namespace EntityLinkExtension {

Ref<EntityLink> GetEntityLink(const Node& object);
// Null when the object is linked to none.
EntityPtr GetEntity(const Node& object);
EntityLink& Link(Node& object, Entity& entity, Context& context);
void Unlink(Node& object);

}  // namespace EntityLinkExtension
