/*
 * Waits for the view controller's OnInit, then takes the node's link, listens for its end and
 * calls the derived Init.
 */
#include "gameplay/views/base_behaviour.h"

void BaseBehaviour::OnCreate() {
    _viewController = GetNode().Get<ViewController>();
}

void BaseBehaviour::OnEnable() {
    _viewController->OnInit.Subscribe(*this, &BaseBehaviour::TakeLinkAndInit);
}

void BaseBehaviour::OnDisable() {
    if (_viewController) _viewController->OnInit.Unsubscribe(*this);
}

Entity& BaseBehaviour::LinkedEntity() const {
    if (!IsLinked()) throw engine::ecs::Error(Describe() + " has no entity!");
    return *_link->entity();
}

void BaseBehaviour::TakeLinkAndInit() {
    // Looked up this late because EntityLinkExtension::Link may add the component only when
    // linking.
    _link = GetNode().Get<EntityLink>();
    _link->onUnlinked.Subscribe(*this, &BaseBehaviour::Unlinked);
    Init();
}
