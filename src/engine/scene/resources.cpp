/*
 * Finds the shipped assets by path and keeps the records that code stores by path. Each path
 * passes through Key first, so the file listing, the overrides and the records all agree on lower
 * case. The listing is shared by all runs, while overrides, records and the set of reported paths
 * belong to one run.
 */
#include "engine/scene/resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/run_local.h"

namespace engine::resources {
namespace {

namespace fs = std::filesystem;

struct RunResources {
    std::map<std::string, std::optional<std::string>> overrides;
    std::map<std::string, std::any> records;
    std::set<std::string> reported;
};

// The files never change while the program runs, so one listing serves every run.
const std::map<std::string, std::string>& Files() {
    static const auto files = [] {
        std::map<std::string, std::string> byKey;
        const std::string folder = Folder();
        std::error_code error;
        for (const auto& entry :
             fs::recursive_directory_iterator(folder, fs::directory_options::follow_directory_symlink, error)) {
            if (!entry.is_regular_file(error)) continue;
            const std::string file = entry.path().string();
            // Only the last extension is cut. With the folder "/app/assets", the file
            // "/app/assets/Art/Coin.png" gets the key "art/coin"; the + 1 skips the slash. Files
            // that differ only in extension or case share a key, and the one visited last wins.
            const std::size_t nameEnd = file.size() - entry.path().extension().string().size();
            byKey[Key(file.substr(0, nameEnd).substr(folder.size() + 1))] = file;
        }
        return byKey;
    }();
    return files;
}

}  // namespace

std::string Folder() {
    return fs::read_symlink("/proc/self/exe").parent_path() / "assets";
}

std::string Key(std::string_view path) {
    std::string key(path);
    for (char& c : key) {
        // Only ASCII capitals change: 'C' is 67, and 67 + 32 is 'c'. Other bytes must match
        // exactly.
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return key;
}

std::optional<std::string> File(std::string_view path) {
    const auto found = Files().find(Key(path));
    if (found == Files().end()) return std::nullopt;
    return found->second;
}

std::optional<std::string> Text(std::string_view path) {
    const auto& overrides = RunLocal<RunResources>().overrides;
    // An override without a text returns here too, which hides a file of that path.
    if (const auto found = overrides.find(Key(path)); found != overrides.end()) return found->second;

    const std::ifstream file(File(path).value_or(""), std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

std::vector<std::string> List(std::string_view folder) {
    // The slash keeps "art" from matching "artwork/coin".
    const std::string prefix = Key(folder) + "/";
    std::vector<std::string> keys;
    for (const auto& [key, file] : Files()) {
        if (key.starts_with(prefix)) keys.push_back(key);
    }
    return keys;
}

void OverrideText(std::string_view path, std::optional<std::string> text) {
    RunLocal<RunResources>().overrides[Key(path)] = std::move(text);
}

void ReportBroken(std::string_view path, std::string_view problem) {
    if (RunLocal<RunResources>().reported.insert(Key(path)).second) log::Error("Resource \"{}\": {}", path, problem);
}

void detail::Store(std::string_view path, std::any asset) {
    RunLocal<RunResources>().records[Key(path)] = std::move(asset);
}

// The pointer survives the storing of other paths, as a map does not move its elements. Storing
// the same path again replaces the value behind it.
std::any* detail::Stored(std::string_view path) {
    auto& records = RunLocal<RunResources>().records;
    const auto found = records.find(Key(path));
    return found == records.end() ? nullptr : &found->second;
}

}  // namespace engine::resources
