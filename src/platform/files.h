#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"
#include "platform/device.h"

namespace platform {

// The message names the path and the reason.
struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Whole-file operations, which throw FileError when they fail. Contents are bytes. Safe on any thread.
class FileStore : public Service {
public:
    // The application's persistent data folder, without a trailing slash.
    virtual const std::string& DataDir() const = 0;
    std::string DataPath(std::string_view name) const;

    virtual bool Exists(const std::string& path) const = 0;  // As a file.
    virtual bool FolderExists(const std::string& path) const = 0;
    virtual std::string Read(const std::string& path) const = 0;
    virtual engine::DateTime CreationTime(const std::string& path) const = 0;
    // Full paths in name order; none when the folder does not exist.
    virtual std::vector<std::string> ListFiles(const std::string& folder) const = 0;
    virtual std::vector<std::string> ListFolders(const std::string& folder) const = 0;
    virtual std::int64_t FreeSpaceMegabytes() const = 0;

    // Replaces the file whole and durably, or leaves it as it was.
    virtual void Write(const std::string& path, std::string_view bytes) = 0;
    void Copy(const std::string& from, const std::string& to) { Write(to, Read(from)); }
    virtual void Move(const std::string& from, const std::string& to) = 0;
    virtual void CreateFolder(const std::string& path) = 0;  // With its parents.
    virtual void Delete(const std::string& path) = 0;        // A file, or a folder with all in it; absent is fine.

    // Keeps a copy of an unreadable file beside it, never over an earlier one, and returns the copy's path.
    std::string CopyAside(const std::string& path);
};

inline FileStore& Files() {
    return Get<FileStore>();
}

std::string JoinPath(std::string_view folder, std::string_view name);
std::string FileName(std::string_view path);
// Whether a name that came from outside stays inside the folder it is joined to.
bool IsPlainFileName(std::string_view name);

}  // namespace platform
