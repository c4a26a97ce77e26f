/*
 * Binds a node to an entity through a component that is added when missing and reused when
 * present.
 */
#include "gameplay/views/entity_link.h"

void EntityLink::Link(Entity& entity, Context& context) {
    // A link is not replaced silently: Unlink must come first.
    if (_entity) throw engine::ecs::Error("EntityLink is already linked to " + _entity->ToString() + "!");
    _entity = entity.Retain();
    _context = &context;
}

void EntityLink::Unlink() {
    if (!_entity) throw engine::ecs::Error("EntityLink is already unlinked!");
    _entity = nullptr;
    _context = nullptr;
    // Raised after the fields are cleared, so handlers already find entity() null.
    onUnlinked.Raise();
}

Ref<EntityLink> EntityLinkExtension::GetEntityLink(const Node& object) {
    return object.Get<EntityLink>();
}

EntityPtr EntityLinkExtension::GetEntity(const Node& object) {
    const Ref<EntityLink> link = GetEntityLink(object);
    // A retained entity can be dead and still be held, so a link to one counts as none.
    return link && link->entity() && link->entity()->IsAlive() ? link->entity() : nullptr;
}

EntityLink& EntityLinkExtension::Link(Node& object, Entity& entity, Context& context) {
    const Ref<EntityLink> existing = GetEntityLink(object);
    EntityLink& link = existing ? *existing : object.Add<EntityLink>();
    link.Link(entity, context);
    return link;
}

void EntityLinkExtension::Unlink(Node& object) {
    GetEntityLink(object)->Unlink();
}
