/*
 * Keeps one log for the process, which prints each line and then passes it to the registered
 * listeners. Write holds the lock throughout, so lines do not mix and a listener's destructor on
 * another thread waits until the call is over.
 */
#include "engine/core/log.h"

#include <mutex>
#include <vector>

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace engine::log {
namespace {

struct Log {
    // Recursive, so that a listener may itself log from its callback; that line reaches it too, so
    // it must not do so unconditionally.
    std::recursive_mutex mutex;
    std::vector<Listener*> listeners;
    // This sink does no locking of its own and relies on `mutex`.
    spdlog::logger output{"", std::make_shared<spdlog::sinks::stderr_sink_st>()};

    Log() { output.set_pattern("[%l] %v"); }
};

Log& TheLog() {
    static Log log;
    return log;
}

spdlog::level::level_enum OutputLevel(Level level) {
    if (level == Level::Error) return spdlog::level::err;
    return level == Level::Warning ? spdlog::level::warn : spdlog::level::info;
}

}  // namespace

void Write(Level level, std::string_view message) {
    const std::scoped_lock lock(TheLog().mutex);
    TheLog().output.log(OutputLevel(level), spdlog::string_view_t(message.data(), message.size()));
    for (const Listener* listener : TheLog().listeners) listener->onLine_(level, message);
}

void SetPrintLevel(Level level) {
    TheLog().output.set_level(OutputLevel(level));
}

Listener::Listener(std::function<void(Level, std::string_view)> onLine) : onLine_(std::move(onLine)) {
    const std::scoped_lock lock(TheLog().mutex);
    TheLog().listeners.push_back(this);
}

Listener::~Listener() {
    const std::scoped_lock lock(TheLog().mutex);
    std::erase(TheLog().listeners, this);
}

}  // namespace engine::log
