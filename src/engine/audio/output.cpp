/*
 * Gives each new playback a voice on the sound device. Update looks for playback numbers above the
 * highest one already seen, then lets every voice catch up with its source and drops the finished
 * ones. Without a device, device_ is null and both calls return at once.
 */
#include "engine/audio/output.h"

#include <algorithm>
#include <list>
#include <utility>

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/voice.h"
#include "engine/core/log.h"

namespace engine::audio {

// Members are destroyed from last to first: voices, the buffers they play, the context, then the
// device. Reordering them would break this.
struct Output::Device {
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> handle{alcOpenDevice(nullptr), alcCloseDevice};
    std::unique_ptr<ALCcontext, void (*)(ALCcontext*)> context{
        handle ? alcCreateContext(handle.get(), nullptr) : nullptr, [](ALCcontext* ended) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(ended);
        }};
    DecodedClips decoded;
    std::list<Voice> voices;
    std::uint64_t newestPlayback = 0;
    bool paused = false;
};

Output::Output() : device_(std::make_unique<Device>()) {
    if (device_->context && alcMakeContextCurrent(device_->context.get())) return;
    log::Warning("No sound device: the game runs without sound.");
    device_.reset();
}

Output::~Output() = default;

void Output::Update() {
    if (!device_) return;
    const std::uint64_t alreadyHeard = device_->newestPlayback;
    for (const Ref<AudioSource>& source : AudioSource::AllEnabled()) {
        // The list is not sorted by playback. If 5 comes before 4, comparing with the mark from
        // before the loop still lets 4 through.
        if (source->Playback() <= alreadyHeard || !source->clip) continue;
        device_->newestPlayback = std::max(device_->newestPlayback, source->Playback());
        device_->voices.emplace_back(*source, device_->decoded);
    }
    device_->voices.remove_if([](Voice& voice) { return !voice.Update(); });
}

void Output::SetPaused(bool paused) {
    if (!device_ || std::exchange(device_->paused, paused) == paused) return;
    (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(device_->handle.get());
}

}  // namespace engine::audio
