#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/ecs/group.h"

namespace engine::ecs {

// Finds the one entity of a group that has a key. A second entity with the same key is logged and left out.
template <class E>
class PrimaryIndex final : public Object {
public:
    using KeyOf = std::function<std::string(const E&)>;

    PrimaryIndex(Group<E>& group, KeyOf keyOf) : keyOf_(std::move(keyOf)) {
        for (const auto& entity : group.GetEntities()) Insert(entity);
        group.onEntityAdded.Subscribe(*this, &PrimaryIndex::Insert);
        group.onEntityRemoved.Subscribe(*this, &PrimaryIndex::Erase);
    }

    std::shared_ptr<E> GetEntity(const std::string& key) const {
        const auto found = entities_.find(key);
        return found == entities_.end() ? nullptr : found->second;
    }

private:
    void Insert(const std::shared_ptr<E>& entity) {
        const std::string key = keyOf_(*entity);
        if (!entities_.emplace(key, entity).second) throw Error("An entity with the key " + key + " already exists!");
    }

    void Erase(const std::shared_ptr<E>& entity) {
        std::erase_if(entities_, [&](const auto& entry) { return entry.second == entity; });
    }

    KeyOf keyOf_;
    std::unordered_map<std::string, std::shared_ptr<E>> entities_;
};

}  // namespace engine::ecs
