#pragma once

#include <cstdint>
#include <memory>

#include "engine/runtime.h"
#include "platform/desktop/desktop_device.h"

// One run of Tumbletta on a desktop device, with or without a window.
class Game {
public:
    // Throws platform::StartupError.
    Game(const platform::DesktopOptions& device, std::uint64_t seed);

    void Start();
    void Frame(double realSeconds);
    // While paused: only the device goes on.
    void Sleep(double realSeconds);

    engine::Runtime& GetRuntime() { return runtime_; }

private:
    std::unique_ptr<platform::Device> device_;
    engine::Runtime runtime_;
    engine::Object lifetime_;
};

// The shipped settings, then the file that overrides single entries, if any.
std::vector<std::string> SettingsFiles(const std::string& overrides);
