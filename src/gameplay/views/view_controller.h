#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/prelude.h"

class Context;
class Entity;

// The component at the root of everything that shows an entity.
class ViewController : public Component {
public:
    // Activates the view, then tells its behaviours that the link exists.
    virtual void TriggerInit();
    virtual void Link(Entity& entity, Context& context);

    Vec2 position() const { return GetNode().Position(); }
    void SetPosition(Vec2 position) { GetNode().SetPosition(position); }
    std::vector<Ref<engine::Graphic>> renderers() const { return GetNode().GetAllInChildren<engine::Graphic>(); }
    Ref<engine::BoxCollider> ViewBoxCollider() const { return GetNode().Get<engine::BoxCollider>(); }
    Ref<engine::CircleCollider> ViewCircleCollider() const { return GetNode().Get<engine::CircleCollider>(); }

    Event<> OnInit;
};
