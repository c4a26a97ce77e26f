#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/ecs/matcher.h"

namespace engine::ecs {

// The entities of a context that a matcher picks, in the order in which they entered. Its context keeps it current.
template <class E>
class Group {
public:
    explicit Group(Matcher matcher) : matcher_(matcher) {}

    const Matcher& GetMatcher() const { return matcher_; }
    bool IsEmpty() const { return entities_.empty(); }
    int Count() const { return static_cast<int>(entities_.size()); }
    // A snapshot, which may be walked while the group changes.
    std::vector<std::shared_ptr<E>> GetEntities() const { return entities_; }

    // Nothing when the group is empty; an error when it holds several.
    std::shared_ptr<E> GetSingleEntity() const {
        if (entities_.size() > 1) {
            throw Error("Cannot get the single entity of a group that holds " + entities_[0]->ToString() + " and " +
                        entities_[1]->ToString() + "!");
        }
        return entities_.empty() ? nullptr : entities_.front();
    }

    Event<const std::shared_ptr<E>&> onEntityAdded;
    Event<const std::shared_ptr<E>&> onEntityRemoved;

private:
    template <class>
    friend class Context;

    // After a change to a component that the matcher watches. A member that still matches leaves and enters again.
    void Update(const std::shared_ptr<E>& entity) {
        const auto place = std::find(entities_.begin(), entities_.end(), entity);
        const bool wasMember = place != entities_.end();
        const bool isMember = matcher_.Matches(entity->Mask());
        if (wasMember && !isMember) entities_.erase(place);
        if (isMember && !wasMember) entities_.push_back(entity);
        if (wasMember) onEntityRemoved.Raise(entity);
        if (isMember) onEntityAdded.Raise(entity);
    }

    Matcher matcher_;
    std::vector<std::shared_ptr<E>> entities_;
};

}  // namespace engine::ecs
