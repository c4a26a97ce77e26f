/*
 * Boots the framework's objects on a simulated desktop device for the tests that derive from it.
 * Boot builds device, runtime and objects in that order, and Restart repeats it over the same data
 * folder, so whatever was saved is read again.
 */
#pragma once

#include "app/game.h"
#include "framework/orvel.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/simulated_clock.h"
#include "platform/preferences.h"
#include "scenes/framework/framework_objects.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

// The framework's objects on a simulated device, without the game around them.
class FrameworkTest : public EngineTest {
protected:
    FrameworkTest() { Boot(); }
    // The device is a member of this class and is destroyed before the base's runtime would be, so
    // the runtime has to go first.
    ~FrameworkTest() override { runtime.reset(); }

    // Quits, and starts again with the same preferences.
    void Restart() {
        runtime->Quit();
        platform::Prefs().Flush();
        Boot();
    }

    // Moves the device's clocks along with the frames.
    void Step(double seconds = kFrame) {
        EngineTest::Step(seconds);
        platform::Get<platform::SimulatedClock>().Advance(seconds);
    }

    static Brasswick::OrvelFramework::Orvel& Root() { return *Brasswick::OrvelFramework::Orvel::Instance(); }

    // Declared before the device, so it outlives it, and it is kept through Restart.
    TempFolder dataFolder;
    std::unique_ptr<platform::Device> device;

private:
    void Boot() {
        runtime.reset();
        device.reset();
        // Each boot sets the clock to the same start, so time stepped before a Restart is not
        // carried over.
        device = platform::MakeDesktopDevice({.dataDir = dataFolder.Path(),
                                              .settingsFiles = SettingsFiles(""),
                                              .simulatedStart = engine::DateTime::Parse("2027-03-01T12:00:00-06:00"),
                                              .durableWrites = false});
        runtime.emplace(1);
        RegisterFrameworkResources();
        CreateFrameworkObjects();
        Step();
    }
};
