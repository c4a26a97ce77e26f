#pragma once

#include "engine/prelude.h"
#include "gameplay/entities/entity.h"

// The stick. From a press on it until the finger lifts, it leans to the side on which the finger is.
class StickBehaviour : public TouchTarget,
                       public ITouchEndedListener,
                       public ITouchMovedListener,
                       public ITouchStationaryListener {
public:
    static constexpr float kViewportX = 0.61f;

    void TouchEnded() override;
    void TouchMoved() override { UpdateStick(); }
    void TouchStationary() override { UpdateStick(); }

    bool IsControl() const override { return true; }
    void OnStart() override;
    void OnPointerDown(const Pointer&) override;

    float maxRotationAngle = 20;
    Ref<Node> _stick;
    Ref<Node> Button;  // The grab button, which the tutorial keeps back until the stick has been used.
    Ref<Node> tutorialArrowContainer;

private:
    void UpdateStick();
    void LeanTo(float degrees, float seconds);
    void ShowArrow(bool show);

    EntityPtr _entity;
    float _lean = 0;
    bool _arrowShown = true;
};
