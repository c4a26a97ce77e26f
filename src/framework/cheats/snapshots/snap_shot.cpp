/*
 * Gives a snapshot record its file name and path, and reads the text stored there.
 */
#include "framework/cheats/snapshots/snap_shot.h"

#include "framework/cheats/snapshots/snap_shot_db.h"
#include "platform/files.h"

namespace OrvelFramework::Cheats {

using platform::Files;

std::string_view NameOf(TypeSH type) {
    // In the order of TypeSH. A number outside the enum gives "unknown"; a negative one becomes a
    // huge index and ends there too.
    static constexpr std::string_view kNames[]{"time", "trigger", "demand", "online", "backup"};
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(kNames) ? kNames[index] : "unknown";
}

std::string SnapShot::FileNameFor(engine::DateTime time) {
    // Hyphens stand in the time because Windows allows no colons in file names.
    return "Snapshot_" + time.ToString("yyyy-MM-dd'T'HH-mm-ss.fffffff");
}

std::string SnapShot::Path() const {
    return platform::JoinPath(Files().DataPath(SnapShotDB::kFolder), file + ".txt");
}

std::optional<std::string> SnapShot::GetJSON() const {
    // The name is checked before a path is built from it, so a name with folders in it is never
    // read.
    if (!platform::IsPlainFileName(file) || !Files().Exists(Path())) return std::nullopt;
    return Files().Read(Path());
}

}  // namespace OrvelFramework::Cheats
