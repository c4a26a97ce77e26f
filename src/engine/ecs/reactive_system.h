#pragma once

#include <memory>
#include <vector>

#include "engine/ecs/collector.h"
#include "engine/ecs/systems.h"

namespace engine::ecs {

// A system that runs only in passes before which its triggers gathered an entity that passes its filter now.
template <class E>
class ReactiveSystem : public System {
public:
    using Entities = std::vector<std::shared_ptr<E>>;

    explicit ReactiveSystem(const std::vector<Trigger<E>>& triggers) : collector_(triggers) {}
    ReactiveSystem(Context<E>& context, Matcher matcher, GroupEvent event = GroupEvent::Added)
        : collector_({{context, matcher, event}}) {}

    void Execute() final {
        if (collector_.IsEmpty()) return;
        Entities entities = collector_.Take();
        std::erase_if(entities, [this](const auto& entity) { return !Filter(*entity); });
        if (!entities.empty()) React(entities);
    }

    void ClearCollected() final { collector_.Clear(); }
    void StopCollecting() final { collector_.Deactivate(); }

protected:
    virtual bool Filter(const E& /*entity*/) const { return true; }
    virtual void React(const Entities& entities) = 0;

private:
    Collector<E> collector_;
};

}  // namespace engine::ecs
