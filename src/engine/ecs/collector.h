/*
 * Subscribes to the added or removed event of each trigger's group, and lists the entities that
 * the events report until Take or Clear empties the list. Entities that were in a group before the
 * collector was built are not gathered, since only events fill the list.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/lists.h"
#include "engine/ecs/context.h"

namespace engine::ecs {

enum class GroupEvent { Added, Removed };

template <class E>
struct Trigger {
    Context<E>& context;
    Matcher matcher;
    GroupEvent event = GroupEvent::Added;
};

// Gathers each entity that enters or leaves some groups, once, and retains it whatever becomes of it.
template <class E>
class Collector final : public Object {
public:
    explicit Collector(const std::vector<Trigger<E>>& triggers) {
        for (const Trigger<E>& trigger : triggers) {
            Group<E>& group = *trigger.context.GetGroup(trigger.matcher);
            auto& event = trigger.event == GroupEvent::Added ? group.onEntityAdded : group.onEntityRemoved;
            event.Subscribe(*this, &Collector::Collect);
        }
    }

    bool IsEmpty() const { return collected_.empty(); }
    // The list is emptied before the caller works through the result, so entities gathered
    // meanwhile wait for the next Take.
    std::vector<std::shared_ptr<E>> Take() { return std::exchange(collected_, {}); }
    void Clear() { collected_.clear(); }
    // Stops further gathering but keeps what is already listed.
    void Deactivate() { active_ = false; }

private:
    void Collect(const std::shared_ptr<E>& entity) {
        if (active_) AddUnique(collected_, entity);
    }

    std::vector<std::shared_ptr<E>> collected_;
    bool active_ = true;
};

}  // namespace engine::ecs
