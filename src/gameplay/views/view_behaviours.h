#pragma once

#include <string>

#include "gameplay/views/base_behaviour.h"

// Gives the entity the view's rigid body.
class AddRigidBodyBehaviour : public BaseBehaviour {
protected:
    void Init() override;
};

// Puts a view on the canvas at its entity's world position.
class CanvasElementBehaviour : public BaseBehaviour {
protected:
    void Init() override;
};

// Reports each collision of the view as an Input entity, which lives for one pass.
class CollisionEmiterBehaviour : public BaseBehaviour {
public:
    void OnCollisionBegin(const engine::Collision& collision) override;

protected:
    void Init() override {}
};

// Shakes the view, with a sound, whenever its entity is used.
class ShakeOnUseBehaviour : public BaseBehaviour, public OnUsedListener {
public:
    void OnUsed() override;

    float shakeStrength = 0.2f;
    float duration = 0.15f;
    std::string _sfxName;

protected:
    void Init() override;
};

// Plays the view's particles, and lets the entity live as long as they play.
class ParticleLifetimeBehaviour : public BaseBehaviour {
protected:
    void Init() override;
};
