#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/device.h"

namespace platform {

enum class CallKind { Notification, Link, Toast, Other };

// What the game asked of the device, for tests and the driver to look at.
class CallRecorder : public Service {
public:
    void Record(CallKind kind, std::string text) {
        auto& calls = recorded_[kind];
        if (calls.size() == kMostKept) calls.pop_front();
        calls.push_back(std::move(text));
    }
    void Record(std::string text) { Record(CallKind::Other, std::move(text)); }

    // The calls of a kind since they were last taken, oldest first.
    std::vector<std::string> Take(CallKind kind) {
        std::deque<std::string> calls;
        calls.swap(recorded_[kind]);
        return {calls.begin(), calls.end()};
    }

private:
    // Nobody takes the calls during real play.
    static constexpr std::size_t kMostKept = 1000;

    std::map<CallKind, std::deque<std::string>> recorded_;
};

inline CallRecorder& Calls() {
    return Get<CallRecorder>();
}

}  // namespace platform
