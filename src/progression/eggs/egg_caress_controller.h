#pragma once

#include "engine/core/format.h"
#include "engine/prelude.h"

// Counts how often a finger has stroked its node.
class EggCaressController : public TouchTarget {
public:
    void OnStart() override { ShowCount(); }
    void OnPointerEnter(const Pointer&) override {
        ++caressess;
        ShowCount();
    }

    Ref<Label> caressCounter;
    int caressess = 0;

private:
    void ShowCount() { caressCounter->SetText(engine::Format("Caresses: {0}", caressess)); }
};
