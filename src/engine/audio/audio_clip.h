#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A sound file that ships with the application. Clips live as long as the program and hold no samples.
class AudioClip {
public:
    // By resource path, such as "Audio/SFX/Claw"; null when there is none. Logs nothing.
    static const AudioClip* Find(std::string_view path);
    static std::vector<const AudioClip*> FindAll(std::string_view folder);

    const std::string& Name() const { return name_; }  // The file's name without its extension.
    const std::string& File() const { return file_; }
    bool IsMusic() const { return isMusic_; }  // Lies in "Audio/Music".
    double Length() const;                     // In seconds; 0 when the file cannot be read.

private:
    std::string name_;
    std::string file_;
    bool isMusic_ = false;
    mutable double length_ = -1;  // Measured on first use.
};

}  // namespace engine
