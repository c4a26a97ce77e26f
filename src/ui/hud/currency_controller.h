#pragma once

#include "engine/prelude.h"

struct Currency;

// One flying coin or gem.
class CurrencyController : public Component {
public:
    Ref<Label> label;

    void Init(const Currency& row, int amount);  // An amount of 0 leaves the label empty.
};
