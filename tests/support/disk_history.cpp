/*
 * Records what the data folder's top-level files held after each change. Start reads the folder as
 * a baseline and hooks the file layer; each reported change then refreshes one entry of the
 * current state and appends a full copy of it. Stop must run before the object goes away, because
 * the hook holds a pointer to it. The mutex guards the states, as changes may be reported from the
 * worker.
 */
#include "support/disk_history.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/worker.h"
#include "platform/desktop/desktop_files.h"

namespace {

namespace fs = std::filesystem;

std::string ReadWhole(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A write goes through a temporary file beside its target, which a kill may leave but a start ignores.
bool IsKept(const fs::directory_entry& entry) {
    return entry.is_regular_file() && entry.path().extension() != ".tmp";
}

}  // namespace

void DiskHistory::Start() {
    platform::DesktopFiles& files = platform::Get<platform::DesktopFiles>();
    // Writes already queued must land before the folder is read, or they could slip in between the
    // baseline and the hook.
    engine::worker::WaitUntilIdle();
    const std::scoped_lock lock(mutex_);
    folder_ = files.DataDir();
    now_ = Read(folder_);
    states_ = {now_};
    files.afterChange = [this](const std::string& path) { Changed(path); };
}

void DiskHistory::Stop() {
    // Waiting comes first so that the last queued writes are still recorded.
    engine::worker::WaitUntilIdle();
    platform::Get<platform::DesktopFiles>().afterChange = nullptr;
}

std::vector<DiskState> DiskHistory::States() const {
    const std::scoped_lock lock(mutex_);
    return states_;
}

void DiskHistory::Changed(const std::string& path) {
    const fs::path changed(path);
    // The parent must equal the folder, so a file in a subfolder is not recorded.
    if (changed.parent_path() != fs::path(folder_) || changed.extension() == ".tmp") return;
    const std::scoped_lock lock(mutex_);
    const std::string name = changed.filename();
    // A file that is gone loses its entry. The casts give both branches the same type, void.
    fs::is_regular_file(changed) ? void(now_[name] = ReadWhole(changed)) : void(now_.erase(name));
    states_.push_back(now_);
}

DiskState DiskHistory::Read(const std::string& folder) {
    DiskState state;
    for (const auto& entry : fs::directory_iterator(folder))
        if (IsKept(entry)) state[entry.path().filename()] = ReadWhole(entry.path());
    return state;
}

void DiskHistory::Restore(const std::string& folder, const DiskState& state) {
    // Unlike Read, this takes the .tmp files too, so none is left over from an earlier state.
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file()) fs::remove(entry.path());
    for (const auto& [name, bytes] : state) std::ofstream(fs::path(folder) / name, std::ios::binary) << bytes;
}
