#pragma once

#include <cstdint>

#include "gameplay/views/base_behaviour.h"

// A speech bubble on the canvas that follows an entity, and fades.
class FloatingMessageBehaviour : public BaseBehaviour {
public:
    void OnEnable() override;
    void OnLateFrame() override { Place(); }

    // Whether it is linked and not yet faded out.
    bool Showing() const;
    // Counts up with every bubble, so that those that show together can be laid out in the order said.
    std::uint64_t SaidAs() const { return saidAs_; }

    Ref<Label> _text;

protected:
    void Init() override;

private:
    void Place();

    Ref<Node> _canvasRect;
    EntityPtr _target;
    int position = 1;  // 1 on the right half of the canvas, -1 on the left.
    std::uint64_t saidAs_ = 0;
};
