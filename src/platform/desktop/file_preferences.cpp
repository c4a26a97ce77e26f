/*
 * Holds the preferences in memory and writes them back as one JSON text. The constructor loads the
 * file once; from then on getters read the map alone. A change only sets a deadline, and Poll
 * writes when it has passed, so Poll must be called regularly. Flush writes pending changes at
 * once, and the destructor does so for the last ones.
 */
#include "platform/desktop/file_preferences.h"

#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "platform/clock.h"
#include "platform/files.h"

namespace platform {
namespace {

constexpr double kFlushDelaySeconds = 0.5;

}  // namespace

FilePreferences::FilePreferences(FileStore& files, const TimeSource& clock)
    : files_(files), clock_(clock), path_(files.DataPath("prefs.json")) {
    if (!files.Exists(path_)) return;
    try {
        Load();
    } catch (const engine::JsonError& error) {
        // Loading may have stored some members before it failed, and a half-read set must not pass
        // for the player's preferences.
        values_.clear();
        engine::log::Warning("The preferences are unreadable ({}); kept as {}", error.what(), files.CopyAside(path_));
    }
}

FilePreferences::~FilePreferences() {
    FilePreferences::Flush();
}

void FilePreferences::Load() {
    engine::json::Parse(files_.Read(path_), [this](const engine::Json& root) {
        engine::json::ForEachMember(root, [this](const std::string& key, const engine::Json& member) {
            // A new entry starts as the variant's first type, int, so whole numbers need no case
            // of their own: 3 stays an int, 3.5 becomes a float and "3" a string. ReadJson then
            // fills whichever type was chosen.
            Value& value = values_[key];
            if (member.is_number_float()) value.emplace<float>();
            if (member.is_string()) value.emplace<std::string>();
            std::visit([&](auto& typed) { engine::ReadJson(member, typed); }, value);
        });
    });
}

// The stored type must match exactly. A value stored as an int and read with GetFloat gives the
// fallback, just like a missing key.
template <class T>
T FilePreferences::Get(std::string_view key, T fallback) const {
    const auto found = values_.find(key);
    const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

int FilePreferences::GetInt(std::string_view key, int fallback) const {
    return Get(key, fallback);
}

float FilePreferences::GetFloat(std::string_view key, float fallback) const {
    return Get(key, fallback);
}

std::string FilePreferences::GetString(std::string_view key, std::string_view fallback) const {
    return Get(key, std::string(fallback));
}

void FilePreferences::Set(std::string_view key, Value value) {
    const auto [entry, added] = values_.try_emplace(std::string(key));
    // A key that was just added holds int 0, so without the check of added, setting a new key to 0
    // would look like no change and never be saved.
    if (!added && entry->second == value) return;
    entry->second = std::move(value);
    ScheduleFlush();
}

void FilePreferences::DeleteKey(std::string_view key) {
    if (values_.erase(std::string(key)) > 0) ScheduleFlush();
}

void FilePreferences::DeleteAll() {
    values_.clear();
    ScheduleFlush();
}

void FilePreferences::ScheduleFlush() {
    // An earlier deadline stands, so steady changes cannot put off the write: changes at 10.0 and
    // 10.4 seconds are both due at 10.5.
    if (!flushAt_) flushAt_ = clock_.RunSeconds() + kFlushDelaySeconds;
}

void FilePreferences::Poll() {
    if (flushAt_ && clock_.RunSeconds() >= *flushAt_) Flush();
}

void FilePreferences::Flush() {
    if (!flushAt_) return;
    // Cleared before the write, so that ScheduleFlush can set a new deadline after a failure. The
    // next try then comes half a second later.
    flushAt_.reset();
    try {
        files_.Write(path_, ToJsonText());
        lastFlushFailed_ = false;
    } catch (const FileError& error) {
        // Tried again and again, but reported once.
        if (!std::exchange(lastFlushFailed_, true))
            engine::log::Error("The preferences were not saved. {}", error.what());
        ScheduleFlush();
    }
}

std::string FilePreferences::ToJsonText() const {
    const auto fill = [this](engine::Json& root) {
        engine::json::MakeObject(root);
        for (const auto& entry : values_) {
            std::visit([&](const auto& typed) { engine::WriteJson(root[entry.first], typed); }, entry.second);
        }
    };
    return engine::json::Print(fill, -1);
}

}  // namespace platform
