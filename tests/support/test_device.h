#pragma once

#include "engine/scene/resources.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/desktop_files.h"
#include "platform/desktop/simulated_clock.h"
#include "support/temp_folder.h"

// A desktop device on simulated time, with the shipped settings and a data folder of its own.
class TestDevice {
public:
    TestDevice() {
        options.dataDir = folder_.Path();
        Restart();
    }

    // Keeps the files; the clock goes back to the start that the options give.
    void Restart() {
        device_.reset();
        device_ = platform::MakeDesktopDevice(options);
    }

    void Advance(double seconds) {
        Clock().Advance(seconds);
        device_->Poll();
    }

    platform::SimulatedClock& Clock() const { return device_->Get<platform::SimulatedClock>(); }
    platform::DesktopFiles& Files() const { return device_->Get<platform::DesktopFiles>(); }

    platform::DesktopOptions options{.settingsFiles = {engine::resources::Folder() + "/settings.json"},
                                     .language = "English",
                                     .simulatedStart = engine::DateTime::Parse("2027-03-01T10:00:00-06:00"),
                                     .durableWrites = false};

private:
    TempFolder folder_;
    std::unique_ptr<platform::Device> device_;
};
