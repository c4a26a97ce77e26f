#pragma once

#include <functional>
#include <vector>

#include "engine/core/guard.h"
#include "engine/core/ref.h"

namespace engine {

// A list of listeners, called in subscription order. A subscription ends when its owner is destroyed.
template <class... Args>
class Event {
public:
    void Subscribe(const Object& owner, std::function<void(Args...)> callback) {
        std::erase_if(listeners_, [](const Listener& listener) { return !listener.owner; });
        listeners_.push_back({owner, std::move(callback)});
    }

    // Subscribes a method of the owner, which may also leave out all the arguments.
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Subscribe(Owner& owner, Method method) {
        Subscribe(owner, [&owner, method]([[maybe_unused]] Args... args) {
            if constexpr (std::is_invocable_v<Method, Owner&, Args...>) {
                (owner.*method)(args...);
            } else {
                (owner.*method)();
            }
        });
    }

    // Ends every subscription of this owner.
    void Unsubscribe(const Object& owner) {
        std::erase_if(listeners_, [&](const Listener& listener) { return listener.owner.Get() == &owner; });
    }

    void Clear() { listeners_.clear(); }

    bool HasSubscribers() const {
        for (const Listener& listener : listeners_) {
            if (listener.owner) return true;
        }
        return false;
    }

    // Calls those who are subscribed now; they may subscribe and unsubscribe meanwhile.
    void Raise(Args... args) const {
        const std::vector<Listener> snapshot = listeners_;
        for (const Listener& listener : snapshot) {
            if (listener.owner) Guarded(listener.owner, [&] { listener.callback(args...); });
        }
    }

private:
    struct Listener {
        Ref<const Object> owner;
        std::function<void(Args...)> callback;
    };

    std::vector<Listener> listeners_;
};

// Wraps a callback that someone else will keep, so that it does nothing once its owner is destroyed.
template <class Callback>
auto OwnedBy(const Object& owner, Callback callback) {
    return [owner = Ref<const Object>(owner), callback = std::move(callback)](auto&&... args) mutable {
        if (owner) callback(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace engine
