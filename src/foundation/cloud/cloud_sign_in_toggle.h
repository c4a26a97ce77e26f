#pragma once

#include "engine/scene/node.h"

// Holds the two faces of the cloud sign-in switch. Without a cloud service both stay as the scene made them.
class CloudSignInToggle : public engine::Component {
public:
    engine::Ref<engine::Node> availableContainer;
    engine::Ref<engine::Node> unavailableContainer;
};
