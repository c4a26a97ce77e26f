/*
 * Declares a preference store in which every setter goes through Set into one map of typed values,
 * and every typed getter reads from that map. Changes reach the disk later, by way of Poll, Flush
 * or the destructor.
 */
#pragma once

#include <map>
#include <optional>
#include <variant>

#include "platform/preferences.h"

namespace platform {

class FileStore;
class TimeSource;

// Preferences in "prefs.json" of the data folder. A file that cannot be read is copied aside and counts as empty.
class FilePreferences : public Preferences {
public:
    // Both references are kept and must outlive this object, since the destructor may still write
    // through files.
    FilePreferences(FileStore& files, const TimeSource& clock);
    ~FilePreferences() override;

    // True whatever the type of the value, so a getter for another type can still return its
    // fallback.
    bool HasKey(std::string_view key) const override { return values_.contains(key); }
    int GetInt(std::string_view key, int fallback) const override;
    float GetFloat(std::string_view key, float fallback) const override;
    std::string GetString(std::string_view key, std::string_view fallback) const override;

    void SetInt(std::string_view key, int value) override { Set(key, value); }
    void SetFloat(std::string_view key, float value) override { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) override { Set(key, std::string(value)); }
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    void Flush() override;
    std::string ToJsonText() const override;
    void Poll() override;

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    T Get(std::string_view key, T fallback) const;
    void Set(std::string_view key, Value value);
    void Load();
    void ScheduleFlush();

    FileStore& files_;
    const TimeSource& clock_;
    std::string path_;
    // The transparent comparison lets lookups take a string_view without building a string first.
    std::map<std::string, Value, std::less<>> values_;
    std::optional<double> flushAt_;  // Set while changes are pending.
    // Reset by the next write that succeeds, so that a later failure is logged again.
    bool lastFlushFailed_ = false;
};

}  // namespace platform
