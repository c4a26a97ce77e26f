/*
 * Derives from the active, dormant, enabled and destroyed flags which components should be
 * running, and calls them back where that differs from before. Refreshing a tree updates its
 * cached flags, then creates components, and only then enables or disables them. A component that
 * begins to run is queued for RunStarts and listed for the phases it overrides, and Run later
 * drops the idle ones. DestroyLater only queues, so that objects stay in place until
 * DestroyPending.
 */
#include "engine/scene/lifecycle.h"

#include "engine/core/guard.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// Routines that a node owns, whoever started them, end before it is freed.
void EndNodeRoutines(const Node& node) {
    EndRoutinesOf(node);
    for (int i = 0; i < node.ChildCount(); ++i) EndNodeRoutines(node.Child(i));
}

}  // namespace

void Lifecycle::Propagate(Node& node, bool parentActive, std::vector<Ref<Component>>& changed) {
    const bool active = parentActive && node.active_ && !node.dormant_;
    // The flags further down were derived from this one, so when it stays the same the walk can
    // end here.
    if (active == node.activeInHierarchy_) return;
    node.activeInHierarchy_ = active;
    for (const auto& component : node.components_) changed.emplace_back(*component);
    for (const auto& child : node.children_) Propagate(*child, active, changed);
}

void Lifecycle::Refresh(Node& root) {
    std::vector<Ref<Component>> changed;
    Propagate(root, !root.parent_ || root.parent_->activeInHierarchy_, changed);
    InvalidateLayout();
    for (const Ref<Component> component : changed) {
        if (!component) continue;
        // The flag is read afresh, since an earlier OnCreate may have switched nodes on or off.
        if (!component->node_->activeInHierarchy_) component->StopAllRoutines();
        Create(*component);
    }
    for (const Ref<Component> component : changed) {
        if (component) Refresh(*component);
    }
}

void Lifecycle::Create(Component& component) {
    if (component.created_ || component.destroyed_ || !component.node_->activeInHierarchy_) return;
    // Set before the call, so that a Refresh from within OnCreate does not create it again.
    component.created_ = true;
    Guarded(component, [&] { component.OnCreate(); });
}

void Lifecycle::Refresh(Component& component) {
    Create(component);
    const bool running = component.enabled_ && !component.destroyed_ && component.node_->activeInHierarchy_;
    if (running == component.running_) return;
    component.running_ = running;
    if (!running) return Guarded(component, [&] { component.OnDisable(); });

    if (!component.started_) toStart_.emplace_back(component);
    for (std::size_t phase = 0; phase < phases_.size(); ++phase) {
        // Adds only the lists it is not in yet: with phases_ 6 and listedIn_ 2, just list 2. A
        // component switched off and on between two runs is thus not called twice.
        if (component.phases_ & ~component.listedIn_ & (1u << phase)) phases_[phase].emplace_back(component);
    }
    component.listedIn_ = component.phases_;
    Guarded(component, [&] { component.OnEnable(); });
}

void Lifecycle::RunStarts() {
    // By index, since an OnStart may enable others, which are appended and started in this same
    // pass. One that is not running is dropped, and Refresh queues it again later.
    for (std::size_t i = 0; i < toStart_.size(); ++i) {
        Component* component = toStart_[i].Get();
        if (!component || !component->running_ || component->started_) continue;
        component->started_ = true;
        Guarded(component, [&] { component->OnStart(); });
    }
    toStart_.clear();
}

void Lifecycle::Run(FramePhase phase) {
    static constexpr std::array kCallbacks{&Component::OnPhysicsStep, &Component::OnFrame, &Component::OnLateFrame};
    RunStarts();
    const auto index = static_cast<std::size_t>(phase);
    auto& list = phases_[index];
    bool anyIdle = false;
    // The count is fixed first, so components listed by these callbacks wait for the next Run of
    // the phase.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i].Get();
        if (!component || !component->running_) {
            anyIdle = true;
        } else if (component->started_) {
            Guarded(list[i], [&] { (component->*kCallbacks[index])(); });
        }
    }
    if (!anyIdle) return;
    std::erase_if(list, [&](Ref<Component> component) {
        // Without clearing the bit, Refresh would take it for listed and it would miss this phase
        // after being enabled again.
        if (component && !component->running_) component->listedIn_ &= ~PhaseBit(phase);
        return !component || !component->running_;
    });
}

void Lifecycle::DestroyLater(Object& nodeOrComponent) {
    toDestroy_.emplace_back(nodeOrComponent);
}

void Lifecycle::DestroyPending() {
    for (std::size_t i = 0; i < toDestroy_.size(); ++i) {
        if (const Ref<Node> node = toDestroy_[i].As<Node>()) {
            DestroyNow(*node);
        } else if (const Ref<Component> component = toDestroy_[i].As<Component>()) {
            Retire({component});
            std::erase_if(component->node_->components_, [&](const auto& own) { return own.get() == component.Get(); });
        }
    }
    toDestroy_.clear();
}

void Lifecycle::DestroyNow(Node& root) {
    // Dormant first, so that nothing added by the callbacks below comes to life.
    root.dormant_ = true;
    Refresh(root);
    // The whole tree is inactive by now, so a search for active components would find none.
    Retire(root.GetAllInChildren<Component>(Search::IncludeInactive));
    EndNodeRoutines(root);
    // The returned owner is discarded, which frees the node with its subtree.
    if (root.parent_) root.Detach();
}

void Lifecycle::Retire(const std::vector<Ref<Component>>& components) {
    for (const Ref<Component> component : components) {
        if (std::exchange(component->destroyed_, true)) continue;
        // With destroyed_ set this can only switch off, so OnDisable comes before OnDestroy.
        Refresh(*component);
        if (component->created_) Guarded(component, [&] { component->OnDestroy(); });
    }
    // After every OnDestroy, since one of them may start a routine on a component that has already had its own.
    for (const Ref<Component> component : components) {
        if (!component) continue;
        component->hasRoutines_ = false;
        EndRoutinesOf(*component);
    }
}

}  // namespace engine
