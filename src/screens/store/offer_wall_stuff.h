#pragma once

#include "engine/prelude.h"

// Sits beside the popup that announces gems earned on the offer wall, and pays them however that popup is left.
class OfferWallStuff : public Component {
public:
    void Pay();

    void OnStart() override;
};
