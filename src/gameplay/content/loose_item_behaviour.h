#pragma once

#include "gameplay/views/base_behaviour.h"

// Keeps an item in the cabinet: it tumbles in from above, and drops in again should it ever get out.
class LooseItemBehaviour : public BaseBehaviour {
public:
    void OnStart() override;
    void OnPhysicsStep() override;

    Rect bounds;           // Wherever an item may be, the shaft above the glass included.
    float dropHeight = 0;  // Items from here up are on their way in.

protected:
    void Init() override {}

private:
    void Tumble();
};
