#pragma once

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/log.h"

// Collects error-level log lines, and fails the test for each one that is still there at its end. Lines may come from
// any thread, the save's worker included.
class ErrorLog {
public:
    ErrorLog() { engine::log::SetPrintLevel(engine::log::Level::Error); }
    ~ErrorLog() {
        for (const std::string& line : Take()) ADD_FAILURE() << "Unexpected error: " << line;
    }

    // The errors so far; taking them marks them as expected.
    std::vector<std::string> Take() {
        const std::scoped_lock lock(mutex_);
        return std::exchange(lines_, {});
    }

private:
    std::mutex mutex_;
    std::vector<std::string> lines_;
    engine::log::Listener listener_{[this](engine::log::Level level, std::string_view line) {
        if (level != engine::log::Level::Error || engine::log::IsStartNotice(line)) return;
        const std::scoped_lock lock(mutex_);
        lines_.emplace_back(line);
    }};
};
