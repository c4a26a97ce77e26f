#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace engine::ecs {

// One step of a pass over the entities. It overrides the operations that it needs.
class System : public Object {
public:
    virtual void Initialize() {}
    virtual void Execute() {}
    virtual void Cleanup() {}
    virtual void TearDown() {}
    virtual void ClearCollected() {}
    virtual void StopCollecting() {}
};

// Runs systems in the order in which they were added. One that fails is logged, and the others still run.
class Systems {
public:
    explicit Systems(std::string name) : name_(std::move(name)) {}

    template <class T, class... Args>
    Systems& Add(Args&&... args) {
        systems_.push_back(std::make_unique<T>(std::forward<Args>(args)...));
        return *this;
    }

    const std::string& Name() const { return name_; }
    int Count() const { return static_cast<int>(systems_.size()); }

    void Initialize() { RunEach(&System::Initialize); }
    void Execute() { RunEach(&System::Execute); }
    void Cleanup() { RunEach(&System::Cleanup); }
    void TearDown() { RunEach(&System::TearDown); }
    void ClearReactiveSystems() { RunEach(&System::ClearCollected); }
    void DeactivateReactiveSystems() { RunEach(&System::StopCollecting); }

private:
    void RunEach(void (System::*operation)());

    std::string name_;
    std::vector<std::unique_ptr<System>> systems_;
};

}  // namespace engine::ecs
