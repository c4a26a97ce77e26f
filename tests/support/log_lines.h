#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/log.h"

// Collects every log line while it lives. Lines may come from any thread, the save's worker included.
class LogLines {
public:
    std::vector<std::string> Lines() {
        const std::scoped_lock lock(mutex_);
        return lines_;
    }

private:
    std::mutex mutex_;
    std::vector<std::string> lines_;
    engine::log::Listener listener_{[this](engine::log::Level, std::string_view line) {
        const std::scoped_lock lock(mutex_);
        lines_.emplace_back(line);
    }};
};
