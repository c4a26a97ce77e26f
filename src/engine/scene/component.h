#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {

class Node;
struct Collision;

// A behaviour on a node. The engine calls it, in this order:
//   OnAttach       inside Node::Add, even while the node is inactive or still being built
//   OnCreate       once, when its node is first active (every OnCreate of a new tree comes before any OnEnable)
//   OnEnable       whenever it becomes enabled on an active node
//   OnStart        once, before its first frame
//   OnPhysicsStep, OnFrame, OnLateFrame   while enabled on an active node, in the order of enabling
//   OnDisable      whenever that ends, destruction included
//   OnDestroy      once, if it was created
class Component : public Object {
public:
    Node& GetNode() const { return *node_; }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on a node that is active in the hierarchy.
    bool IsRunning() const { return running_; }

    // Takes the component off its node at the end of the frame.
    void Destroy();

    // Runs the routine up to its first wait. It ends when the node is deactivated, and does not start on an inactive
    // one.
    RoutineHandle StartRoutine(Routine routine);
    // Calls back after that much game time, as a routine of this component.
    RoutineHandle After(double seconds, std::function<void()> callback);
    void StopAllRoutines();

    std::string Describe() const override;

    virtual void OnAttach() {}
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppQuit() {}
    virtual void OnCollisionBegin(const Collision&) {}

private:
    friend class Node;
    friend class Lifecycle;

    Node* node_ = nullptr;
    unsigned phases_ = 0;  // The per-frame callbacks that its class overrides.
    unsigned listedIn_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    bool hasRoutines_ = false;
};

}  // namespace engine
