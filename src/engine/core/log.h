#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <fmt/core.h>

// The log goes to standard error. Any thread may write to it.
namespace engine::log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);

// Lines below this level are not printed; listeners still hear them.
void SetPrintLevel(Level level);

// Every start logs its debug mode at the error level, so that it shows in any log; that line is no failure.
inline bool IsStartNotice(std::string_view line) {
    return line.find("DEBUG MODE IS SET TO") != std::string_view::npos;
}

// Hears every line for as long as it lives, on the thread that wrote the line.
class Listener {
public:
    explicit Listener(std::function<void(Level, std::string_view)> onLine);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    friend void Write(Level, std::string_view);
    std::function<void(Level, std::string_view)> onLine_;
};

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace engine::log
