#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ecs/group.h"
#include "engine/ecs/primary_index.h"

namespace engine::ecs {

// Makes and owns entities of the class E, and keeps the groups over them current.
template <class E>
class Context : public EntityHome {
public:
    using EntityHome::EntityHome;
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    ~Context() override {
        for (const auto& entity : entities_) entity->LeaveHome();
    }

    E& CreateEntity() { return *entities_.emplace_back(std::make_shared<E>(*this, nextCreationIndex_++)); }
    bool HasEntity(const E& entity) const { return entity.home_ == this; }
    int Count() const { return static_cast<int>(entities_.size()); }

    void DestroyEntity(E& entity) {
        if (!HasEntity(entity)) throw Error("The context " + Info().name + " does not hold " + entity.ToString() + "!");
        const std::shared_ptr<E> retained = Retain(entity);
        entity.RemoveAllComponents();
        entity.LeaveHome();
        std::erase(entities_, retained);
    }

    void DestroyAllEntities() {
        while (!entities_.empty()) DestroyEntity(*entities_.back());
    }

    // Destroys every entity, and counts creations from 0 again.
    void Reset() {
        DestroyAllEntities();
        nextCreationIndex_ = 0;
    }

    // The same group for the same matcher.
    std::shared_ptr<Group<E>> GetGroup(const Matcher& matcher) {
        for (const auto& group : groups_) {
            if (group->GetMatcher() == matcher) return group;
        }
        const auto group = groups_.emplace_back(std::make_shared<Group<E>>(matcher));
        for (const auto& entity : entities_) group->Update(entity);
        return group;
    }

    // Empties the groups without telling anyone; those that others still hold stay empty.
    void ClearGroups() {
        for (const auto& group : groups_) group->entities_.clear();
        groups_.clear();
    }

    void AddEntityIndex(const std::string& name, const Matcher& matcher, typename PrimaryIndex<E>::KeyOf keyOf) {
        if (!indices_.try_emplace(name, *GetGroup(matcher), std::move(keyOf)).second) {
            throw Error("The context " + Info().name + " already has the index " + name + "!");
        }
    }

    // Null when there is none of that name.
    const PrimaryIndex<E>* GetEntityIndex(const std::string& name) const {
        const auto found = indices_.find(name);
        return found == indices_.end() ? nullptr : &found->second;
    }

    void DeactivateAndRemoveEntityIndices() { indices_.clear(); }

    static std::shared_ptr<E> Retain(Entity& entity) { return std::static_pointer_cast<E>(entity.shared_from_this()); }

private:
    void ComponentChanged(Entity& entity, int index) override {
        const std::shared_ptr<E> changed = Retain(entity);
        // By index, because a listener may ask for a new group.
        for (std::size_t i = 0, count = groups_.size(); i < count && i < groups_.size(); ++i) {
            if (groups_[i]->GetMatcher().Watches(index)) groups_[i]->Update(changed);
        }
    }

    std::vector<std::shared_ptr<E>> entities_;
    std::vector<std::shared_ptr<Group<E>>> groups_;
    std::map<std::string, PrimaryIndex<E>> indices_;
    int nextCreationIndex_ = 0;
};

}  // namespace engine::ecs
