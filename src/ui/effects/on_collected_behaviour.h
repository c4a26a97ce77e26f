#pragma once

#include "engine/prelude.h"
#include "foundation/data/currencies.h"

// Marks the spot of a collected currency's picture.
class OnCollectedBehaviour : public Component {
public:
    Currencies currency = Currencies::COIN;
    Ref<Node> transformOverride;

    void OnEnable() override {
        if (!transformOverride) transformOverride = GetNode();
    }
};
