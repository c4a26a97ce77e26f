#pragma once

#include "engine/scene/component.h"
#include "foundation/data/datamodel.h"

// A development tool: when it starts, logs how the item tables of two versions of the data differ.
class CompareDatamodel : public engine::Component {
public:
    void OnStart() override;

    Datamodel first;
    Datamodel second;
    // Afterwards, the item rows of `first` that `second` lacks.
    Datamodel missingInFirst;
};
