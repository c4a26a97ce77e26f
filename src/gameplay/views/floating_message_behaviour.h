#pragma once

#include "gameplay/views/base_behaviour.h"

// A speech bubble on the canvas that follows an entity, and fades.
class FloatingMessageBehaviour : public BaseBehaviour {
public:
    void OnEnable() override;
    void OnLateFrame() override { Place(); }

    Ref<Label> _text;

protected:
    void Init() override;

private:
    void Place();

    Ref<Node> _canvasRect;
    EntityPtr _target;
    int position = 1;  // 1 on the right half of the canvas, -1 on the left.
};
