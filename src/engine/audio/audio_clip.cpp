/*
 * Turns resource paths into shared clip objects. A path that resolves to a file gets one entry for
 * the life of the program, while a miss is not remembered and is looked up again next time.
 */
#include "engine/audio/audio_clip.h"

#include <filesystem>
#include <map>

#include "engine/audio/decoder.h"
#include "engine/scene/resources.h"

namespace engine {

const AudioClip* AudioClip::Find(std::string_view path) {
    // The files never change while the program runs, so every run shares what is known of them.
    static std::map<std::string, AudioClip> clips;

    const std::string key = resources::Key(path);
    if (const auto known = clips.find(key); known != clips.end()) return &known->second;
    const auto file = resources::File(path);
    if (!file) return nullptr;

    // Nodes of a std::map never move, so pointers handed out earlier stay valid as clips are
    // added.
    AudioClip& clip = clips[key];
    clip.name_ = std::filesystem::path(*file).stem();
    clip.file_ = *file;
    clip.isMusic_ = key.starts_with("audio/music/");
    return &clip;
}

std::vector<const AudioClip*> AudioClip::FindAll(std::string_view folder) {
    std::vector<const AudioClip*> clips;
    for (const std::string& path : resources::List(folder)) clips.push_back(Find(path));
    return clips;
}

double AudioClip::Length() const {
    // A negative length means not yet measured. An unreadable file stores 0, so it is opened and
    // reported only once.
    if (length_ < 0) {
        length_ = audio::Decoder(file_).Seconds();
        if (length_ == 0) resources::ReportBroken(file_, "not a sound file");
    }
    return length_;
}

}  // namespace engine
