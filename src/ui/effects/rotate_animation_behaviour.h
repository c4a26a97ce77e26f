#pragma once

#include "engine/prelude.h"

// Turns a node by a springy quarter each second.
class RotateAnimationBehaviour : public Component {
public:
    Ref<Node> objectToRotate;
    bool clockwise = true;
    float rotationDuration = 1;

    void StartRotation() { loop_.Play(); }
    // Until it is next enabled.
    void StopRotation() { loop_.Kill(); }

    void OnEnable() override;
    void OnDisable() override { StopRotation(); }

private:
    Sequence loop_;
};
