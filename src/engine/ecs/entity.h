#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine::ecs {

// A misuse of the framework.
class Error : public std::logic_error {
public:
    explicit Error(const std::string& message, std::string hint = {})
        : std::logic_error(message), hint(std::move(hint)) {}

    std::string hint;
};

// One bit a component index, so a context has at most 64 kinds of component.
using ComponentMask = std::uint64_t;

constexpr ComponentMask MaskOf(int index) {
    return ComponentMask{1} << index;
}

// The components that the entities of a context may carry, by index.
struct ContextInfo {
    std::string name;
    std::vector<std::string> componentNames;
    std::vector<const std::type_info*> componentTypes;
};

class Entity;

// What an entity needs of its context.
class EntityHome {
public:
    explicit EntityHome(ContextInfo info) : info_(std::move(info)), pools_(info_.componentNames.size()) {}
    virtual ~EntityHome() = default;

    const ContextInfo& Info() const { return info_; }

private:
    friend class Entity;
    virtual void ComponentChanged(Entity& entity, int index) = 0;

    ContextInfo info_;
    std::vector<std::vector<std::shared_ptr<void>>> pools_;
};

// A bag of components. A component is a plain struct with a constant `kIndex`; a flag is one without fields.
// Whoever holds a shared pointer retains the entity: once destroyed it stays safe to ask, and has no components.
class Entity : public std::enable_shared_from_this<Entity> {
public:
    Entity(EntityHome& home, int creationIndex);
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    int CreationIndex() const { return creationIndex_; }
    bool IsAlive() const { return home_ != nullptr; }
    ComponentMask Mask() const { return mask_; }
    std::string ToString() const;  // "Entity_7(Item, Egg)"

    template <class T>
    bool Has() const {
        return (mask_ & MaskOf(T::kIndex)) != 0;
    }

    // Changing the component in place tells no group.
    template <class T>
    T& Get() const {
        return *static_cast<T*>(Read(T::kIndex, typeid(T)));
    }

    template <class T>
    void Add(T component) {
        RequireAbsent(T::kIndex, typeid(T));
        Replace(std::move(component));
    }

    // Adds the component when it is absent. Otherwise the entity leaves the groups that watch it and enters again.
    template <class T>
    void Replace(T component) {
        std::shared_ptr<void> object = TakeFromPool(T::kIndex, typeid(T));
        if (!object) object = std::make_shared<T>();
        *static_cast<T*>(object.get()) = std::move(component);
        Put(T::kIndex, std::move(object));
    }

    template <class T>
    void Remove() {
        Read(T::kIndex, typeid(T));
        Put(T::kIndex, nullptr);
    }

    // Setting a flag to the value it has does nothing.
    template <class T>
    void SetFlag(bool value) {
        static const std::shared_ptr<void> sharedInstance = std::make_shared<T>();
        if (value == Has<T>()) return;
        RequireUsable(T::kIndex, typeid(T));
        Put(T::kIndex, value ? sharedInstance : nullptr);
    }

private:
    template <class>
    friend class Context;

    void RequireUsable(int index, const std::type_info& type) const;
    void RequireAbsent(int index, const std::type_info& type) const;
    void* Read(int index, const std::type_info& type) const;
    std::shared_ptr<void> TakeFromPool(int index, const std::type_info& type);
    void Put(int index, std::shared_ptr<void> component);
    void RemoveAllComponents();
    void LeaveHome();

    EntityHome* home_;
    int creationIndex_;
    ComponentMask mask_ = 0;
    std::vector<std::shared_ptr<void>> slots_;
};

}  // namespace engine::ecs
