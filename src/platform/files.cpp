#include "platform/files.h"

namespace platform {

std::string FileStore::DataPath(std::string_view name) const {
    return JoinPath(DataDir(), name);
}

std::string FileStore::CopyAside(const std::string& path) {
    const std::string bytes = Read(path);
    std::string copy = path + ".broken";
    for (int number = 2; Exists(copy); ++number) {
        if (Read(copy) == bytes) return copy;
        copy = path + ".broken" + std::to_string(number);
    }
    Write(copy, bytes);
    return copy;
}

std::string JoinPath(std::string_view folder, std::string_view name) {
    if (folder.ends_with('/')) folder.remove_suffix(1);
    if (name.starts_with('/')) name.remove_prefix(1);
    return std::string(folder).append("/").append(name);
}

std::string FileName(std::string_view path) {
    return std::string(path.substr(path.rfind('/') + 1));
}

bool IsPlainFileName(std::string_view name) {
    constexpr std::string_view kSeparatorsAndNul("/\\\0", 3);
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(kSeparatorsAndNul) == std::string_view::npos;
}

}  // namespace platform
