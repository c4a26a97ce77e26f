/*
 * Shows a view and announces it to its behaviours; linking is left to EntityLinkExtension.
 */
#include "gameplay/views/view_controller.h"

#include "gameplay/views/entity_link.h"

void ViewController::TriggerInit() {
    GetNode().SetActive(true);
    OnInit.Raise();
}

void ViewController::Link(Entity& entity, Context& context) {
    EntityLinkExtension::Link(GetNode(), entity, context);
}
