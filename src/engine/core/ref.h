#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

namespace engine {

// A type's name as written in the source, namespace included.
std::string TypeName(const std::type_info& type);

namespace detail {
// One counter a slot; an object's death moves its slot's counter on.
extern std::vector<std::uint32_t> generations;
[[noreturn]] void ThrowDeadRef(bool wasSet, const std::type_info& pointerType);
}  // namespace detail

// Anything that can be referred to weakly, and that can own subscriptions, routines and tweens. Main thread only.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Names the object in error messages.
    virtual std::string Describe() const;

private:
    template <class>
    friend class Ref;

    std::uint32_t slot_;
};

// A weak handle. Testing it is cheap; using one that is empty or whose object is gone throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* object) : object_(object) {
        if (!object) return;
        slot_ = static_cast<const Object*>(object)->slot_;
        generation_ = detail::generations[slot_];
    }

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& object) : Ref(&object) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    // The object, or null when there is none any more.
    T* Get() const { return object_ && detail::generations[slot_] == generation_ ? object_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* object = Get();
        if (!object) detail::ThrowDeadRef(object_ != nullptr, typeid(T*));
        return object;
    }

    // Empty when the object is of another class.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* object_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Object> T>
Ref(T&) -> Ref<T>;

}  // namespace engine
