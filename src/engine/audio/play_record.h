#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/run_local.h"

namespace engine::audio {

// The names of the clips that began to sound, for tests and the driver. What is muted is left out.
struct PlayRecord {
    class Names {
    public:
        void Add(std::string name) {
            if (names_.size() == kMostKept) names_.pop_front();
            names_.push_back(std::move(name));
        }

        // Those since the last call, oldest first.
        std::vector<std::string> Take() {
            const auto names = std::exchange(names_, {});
            return {names.begin(), names.end()};
        }

    private:
        static constexpr std::size_t kMostKept = 1000;  // Nobody takes them during real play.
        std::deque<std::string> names_;
    };

    Names sounds;
    Names music;
};

inline PlayRecord& Played() {
    return RunLocal<PlayRecord>();
}

}  // namespace engine::audio
