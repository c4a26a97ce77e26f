#pragma once

#include "engine/prelude.h"

// The privacy notice that European players see once.
class GDPRPopUp : public Component {
public:
    void SetGDPRStatus(bool value);
    bool IsGDPROn() const { return GDPRChildPortrait->IsActive() || GDPRChildLandscape->IsActive(); }
    void AcceptAndKill();

    Ref<Node> GDPRChildPortrait;
    Ref<Node> GDPRChildLandscape;
};
