#pragma once

#include "engine/scene/component.h"

struct Machine;

// Puts the current machine's background under its node.
class BackgroundController : public engine::Component {
public:
    void OnStart() override;

    const Machine* machine = nullptr;
};
