#pragma once

#include <optional>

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
    // How long to wait for the bubbles before this one; none when one of them says the same.
    std::optional<double> TurnToSpeak(Entity& message);

    Ref<Node> _canvasRect;
    EntityPtr _target;
    int position = 1;        // 1 on the right half of the canvas, -1 on the left.
    double silentFrom_ = 0;  // The game time at which this bubble has faded.
};
