#pragma once

#include <atomic>
#include <functional>
#include <optional>

#include "platform/files.h"

namespace platform {

class DesktopFiles : public FileStore {
public:
    // Creates the folder and holds it against other instances of the game. Throws StartupError.
    DesktopFiles(const std::string& dataDir, bool durable);
    ~DesktopFiles() override;

    const std::string& DataDir() const override { return dataDir_; }
    bool Exists(const std::string& path) const override;
    bool FolderExists(const std::string& path) const override;
    std::string Read(const std::string& path) const override;
    engine::DateTime CreationTime(const std::string& path) const override;
    std::vector<std::string> ListFiles(const std::string& folder) const override;
    std::vector<std::string> ListFolders(const std::string& folder) const override;
    std::int64_t FreeSpaceMegabytes() const override;

    void Write(const std::string& path, std::string_view bytes) override;
    void Move(const std::string& from, const std::string& to) override;
    void CreateFolder(const std::string& path) override;
    void Delete(const std::string& path) override;

    // While set, every write stops half-way, as on a full disk.
    std::atomic<bool> diskFull = false;
    // Reported in place of the real free space.
    std::optional<std::int64_t> pretendFreeMegabytes;
    // Told the path of each file that a write, move or deletion has just changed on disk, on the thread that changed
    // it. Set and cleared while no other thread writes.
    std::function<void(const std::string& path)> afterChange;

private:
    void SyncFolderOf(const std::string& path) const;

    std::string dataDir_;
    bool durable_;
    int lock_ = -1;
};

}  // namespace platform
