#pragma once

#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/fields.h"

namespace OrvelFramework::Cheats {

enum class TypeSH { time, trigger, demand, online, backup };
std::string_view NameOf(TypeSH type);

// The record of one saved copy of the framework's variables. Its `file` is what identifies it.
struct SnapShot {
    static constexpr int kNotOnServer = -1;

    // "Snapshot_2027-03-01T10-00-00.0000000"
    static std::string FileNameFor(engine::DateTime time);

    engine::DateTime Timestamp() const { return engine::DateTime::FromTicks(timestamp); }
    bool IsOnServer() const { return idServer != kNotOnServer; }
    std::string Path() const;
    std::optional<std::string> GetJSON() const;  // Nothing when the file is missing.

    int idServer = kNotOnServer;
    int branch = 0;
    std::int64_t timestamp = 0;
    std::string file;  // Without folder and extension.
    TypeSH type = TypeSH::time;
    std::string author;
    std::string prevFile;  // Empty at the root of a chain.
    std::string nextFile;  // Within its branch.
    std::string name;
    std::string description;
    bool important = false;  // Neither counted against the maximum nor pruned.
    std::string version;
    std::string os;
    ENGINE_FIELDS(idServer, branch, timestamp, file, type, author, prevFile, nextFile, name, description, important,
                  version, os)
};

}  // namespace OrvelFramework::Cheats
