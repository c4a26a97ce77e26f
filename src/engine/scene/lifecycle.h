#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class Component;
class Node;

enum class FramePhase { PhysicsStep, Frame, LateFrame };

constexpr unsigned PhaseBit(FramePhase phase) {
    return 1u << static_cast<unsigned>(phase);
}

// Makes the components' callbacks happen. Used by nodes, scenes and the Runtime only.
class Lifecycle {
public:
    // Brings a tree's callbacks in line with its active flags.
    void Refresh(Node& root);
    void Refresh(Component& component);

    void RunStarts();
    void Run(FramePhase phase);

    void DestroyLater(Object& nodeOrComponent);
    void DestroyPending();
    // Only between callbacks. The node is freed unless it is the top of a scene.
    void DestroyNow(Node& root);

    std::size_t nodeCount = 0;

private:
    static void Propagate(Node& node, bool parentActive, std::vector<Ref<Component>>& changed);
    void Create(Component& component);
    void Retire(const std::vector<Ref<Component>>& components);

    std::vector<Ref<Component>> toStart_;
    std::array<std::vector<Ref<Component>>, 3> phases_;
    std::vector<Ref<Object>> toDestroy_;
};

}  // namespace engine
