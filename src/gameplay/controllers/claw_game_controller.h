#pragma once

#include <memory>

#include "engine/ecs/systems.h"
#include "engine/prelude.h"

class Contexts;

// Starts the claw game on fresh contexts, and runs a list of systems over them once a frame.
class ClawGameController : public Component {
public:
    // Destroys every entity and stops the systems collecting. The caller then leaves or reloads the scene.
    void ResetMinigame();
    // Requests made before this holds are not heard.
    bool HasSystems() const { return _systems != nullptr; }

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    Ref<Canvas> _canvas;
    Ref<Node> _clawSpawnPoint;

protected:
    virtual std::unique_ptr<engine::ecs::Systems> createSystems(Contexts& contexts) = 0;

private:
    std::unique_ptr<engine::ecs::Systems> _systems;
    Contexts* _contexts = nullptr;
};
