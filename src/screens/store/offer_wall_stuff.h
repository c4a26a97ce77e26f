#pragma once

#include "engine/prelude.h"

// Sits beside the popup that announces gems earned on the offer wall, and pays them as it opens and however it is left.
class OfferWallStuff : public Component {
public:
    void Pay();

    void OnStart() override;
};
