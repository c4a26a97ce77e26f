#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace platform {

// Holds a stand-in's answers back until its next poll, as a real service never answers inside the call.
class ReplyQueue {
public:
    void Post(std::function<void()> reply) { replies_.push_back(std::move(reply)); }

    void Deliver() {
        for (const auto& reply : std::exchange(replies_, {})) reply();
    }

private:
    std::vector<std::function<void()>> replies_;
};

}  // namespace platform
