#pragma once

#include <any>
#include <functional>

#include "engine/core/event.h"

namespace Brasswick::TimeManager {

// A method of an object, to be called later. Two are equal when both the object and the method are, which is how a
// scheduled one is found again. It does nothing once its object is gone.
class TimedAction {
public:
    template <class Target>
    TimedAction(Target& target, void (Target::*method)())
        : target_(target),
          method_(method),
          call_(engine::OwnedBy(target, [&target, method] { (target.*method)(); })),
          isSameMethod_([method](const std::any& other) {
              const auto* otherMethod = std::any_cast<decltype(method)>(&other);
              return otherMethod && *otherMethod == method;
          }) {}

    void operator()() const { call_(); }
    bool operator==(const TimedAction& other) const { return target_ == other.target_ && isSameMethod_(other.method_); }

private:
    engine::Ref<const engine::Object> target_;
    std::any method_;
    std::function<void()> call_;
    std::function<bool(const std::any&)> isSameMethod_;
};

class ITimeHandler {
public:
    virtual void OnTimeUp(const TimedAction& action) = 0;

protected:
    ~ITimeHandler() = default;
};

}  // namespace Brasswick::TimeManager
