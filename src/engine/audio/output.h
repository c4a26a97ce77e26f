#pragma once

#include <memory>

namespace engine::audio {

// Makes the run's audio sources heard. Without a sound device it says so once and does nothing.
class Output {
public:
    Output();
    ~Output();

    // Once a frame, after the game has had its turn.
    void Update();
    // While paused the device is silent and its mixing thread sleeps.
    void SetPaused(bool paused);

private:
    struct Device;
    std::unique_ptr<Device> device_;
};

}  // namespace engine::audio
