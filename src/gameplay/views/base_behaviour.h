#pragma once

#include "gameplay/views/entity_link.h"
#include "gameplay/views/view_controller.h"

// A component on a view's root that acts on the view's entity once the two are linked.
class BaseBehaviour : public Component {
public:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void Init() = 0;
    // The entity is about to be destroyed: whatever is under way must stop.
    virtual void Unlinked() {}

    bool IsLinked() const { return _link && _link->entity() && _link->entity()->IsAlive(); }
    Entity& LinkedEntity() const;

    Ref<EntityLink> _link;
    Ref<ViewController> _viewController;

private:
    void TakeLinkAndInit();
};
