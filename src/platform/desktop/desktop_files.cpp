/*
 * Stores files through POSIX calls and std::filesystem. The constructor claims the data folder
 * with a lock that lasts until the destructor, and then clears away leftover temporary files.
 * Write fills a temporary file and renames it over the target, so a reader finds either the old
 * content or the new, never a mixture. Write, Move and Delete then sync the folder if writes are
 * durable, and call afterChange last. Failed reads and changes throw FileError, whereas the
 * existence checks answer false.
 */
#include "platform/desktop/desktop_files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <utility>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::int64_t kBytesPerMegabyte = 1024 * 1024;
constexpr const char* kTemporaryExtension = ".tmp";

std::error_code LastError() {
    return {errno, std::generic_category()};
}

// The default error is taken from errno at the moment of the call, so nothing that may change
// errno can come between the failed system call and this one.
[[noreturn]] void Fail(std::string_view action, const std::string& path, std::error_code error = LastError()) {
    throw FileError(fmt::format("Cannot {} {}: {}", action, path, error.message()));
}

// Owns one open file or folder and closes it at the end of the scope. A failed open leaves id
// negative, which callers check. Copying is ruled out because two owners would close the same
// number twice. O_CLOEXEC keeps the descriptor out of programs that the game starts, where an
// inherited one would go on holding the lock.
class Descriptor {
public:
    Descriptor(const std::string& path, int flags) : id(open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (id >= 0) close(id);
    }

    int id;
};

// The system may take fewer bytes than offered: if it accepts 4 of 10, the next round offers the
// remaining 6. An interrupted call is repeated. On false, errno still tells the reason.
bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const auto written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

// Looks at the folder itself, not below it. A folder that cannot be opened gives an empty list.
// Directory order is unspecified, so sorting makes the result repeatable.
std::vector<std::string> List(const std::string& folder, fs::file_type type) {
    std::vector<std::string> paths;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder, ignored)) {
        if (entry.status(ignored).type() == type) paths.push_back(entry.path().string());
    }
    std::ranges::sort(paths);
    return paths;
}

// As Write names them: "prefs.json.1234.tmp".
bool IsTemporary(const fs::path& file) {
    // For "prefs.json.1234.tmp" the stem is "prefs.json.1234" and its extension ".1234", whose
    // digits are checked from behind the dot. "notes.tmp" has no such number and is left alone.
    const std::string thread = file.stem().extension().string();
    return file.extension() == kTemporaryExtension && thread.size() > 1 &&
           thread.find_first_not_of("0123456789", 1) == std::string::npos;
}

}  // namespace

DesktopFiles::DesktopFiles(const std::string& dataDir, bool durable) : durable_(durable) {
    std::error_code error;
    fs::create_directories(dataDir, error);
    if (!error) dataDir_ = fs::canonical(dataDir, error).string();
    // Creating a folder that already exists is no error, even if it cannot be written to, so the
    // rights are checked separately.
    if (!error && access(dataDir.c_str(), W_OK | X_OK) != 0) error = LastError();
    if (error) throw StartupError(fmt::format("Cannot use the data folder {}: {}", dataDir, error.message()));

    Descriptor folder(dataDir, O_RDONLY | O_DIRECTORY);
    // LOCK_NB makes a second instance fail at once instead of waiting for the first to end. The
    // system drops the lock when the process dies, so a crash leaves no stale one.
    if (flock(folder.id, LOCK_EX | LOCK_NB) != 0) {
        throw StartupError(fmt::format("The game is already running with the data folder {}", dataDir));
    }
    // Takes the descriptor out of folder, whose destructor would otherwise close it and release
    // the lock.
    lock_ = std::exchange(folder.id, -1);

    // A process that was killed in the middle of a write left these behind.
    for (const std::string& file : List(dataDir_, fs::file_type::regular)) {
        // Only done with the lock held, as the files could otherwise belong to an instance that is
        // still writing them.
        if (IsTemporary(file)) unlink(file.c_str());
    }
}

DesktopFiles::~DesktopFiles() {
    close(lock_);
}

bool DesktopFiles::Exists(const std::string& path) const {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool DesktopFiles::FolderExists(const std::string& path) const {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

std::string DesktopFiles::Read(const std::string& path) const {
    const Descriptor file(path, O_RDONLY);
    if (file.id < 0) Fail("read", path);

    std::string bytes;
    std::array<char, 16384> chunk{};
    // A count of 0 is the end of the file and ends the loop. An interrupted read gives -1, which
    // counts as true here, and so goes round again.
    while (const auto count = read(file.id, chunk.data(), chunk.size())) {
        if (count < 0 && errno != EINTR) Fail("read", path);
        if (count > 0) bytes.append(chunk.data(), count);
    }
    return bytes;
}

// A write makes a new file, so the time of the last change is also the time of creation.
engine::DateTime DesktopFiles::CreationTime(const std::string& path) const {
    struct stat facts {};
    if (stat(path.c_str(), &facts) != 0) Fail("read", path);
    return engine::DateTime::FromUnixTime(engine::TimeSpan::FromSeconds(static_cast<double>(facts.st_mtime)));
}

std::vector<std::string> DesktopFiles::ListFiles(const std::string& folder) const {
    return List(folder, fs::file_type::regular);
}

std::vector<std::string> DesktopFiles::ListFolders(const std::string& folder) const {
    return List(folder, fs::file_type::directory);
}

std::int64_t DesktopFiles::FreeSpaceMegabytes() const {
    std::error_code ignored;
    return pretendFreeMegabytes.value_or(fs::space(dataDir_, ignored).available / kBytesPerMegabyte);
}

void DesktopFiles::Write(const std::string& path, std::string_view bytes) {
    // Named for the thread, so that two threads never fill one temporary file.
    const std::string temporary = fmt::format("{}.{}{}", path, gettid(), kTemporaryExtension);
    const Descriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    if (file.id < 0) Fail("write", path);

    const bool full = diskFull;
    // A pretended full disk takes the first half, 5 of 10 bytes, and still counts as a failure, so
    // the target keeps its old content.
    const bool written = WriteAll(file.id, full ? bytes.substr(0, bytes.size() / 2) : bytes) && !full;
    // The bytes are synced before the rename. The other way round, a power loss could leave the
    // final name on an incomplete file.
    if (!written || (durable_ && fsync(file.id) != 0) || rename(temporary.c_str(), path.c_str()) != 0) {
        // Fetched before unlink, which may overwrite errno.
        const auto error = full ? std::make_error_code(std::errc::no_space_on_device) : LastError();
        unlink(temporary.c_str());
        Fail("write", path, error);
    }
    SyncFolderOf(path);
    if (afterChange) afterChange(path);
}

void DesktopFiles::Move(const std::string& from, const std::string& to) {
    if (rename(from.c_str(), to.c_str()) != 0) Fail("move", from);
    SyncFolderOf(to);
    if (afterChange) {
        afterChange(from);
        afterChange(to);
    }
}

void DesktopFiles::CreateFolder(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    if (error) Fail("create", path, error);
}

void DesktopFiles::Delete(const std::string& path) {
    std::error_code error;
    // Removes a folder with everything in it. A path that does not exist is no error, and
    // afterChange is called for it too, once for the path and not for the files below it.
    fs::remove_all(path, error);
    if (error) Fail("delete", path, error);
    SyncFolderOf(path);
    if (afterChange) afterChange(path);
}

// Makes a new, moved or deleted name itself last through a power loss, which syncing the file
// alone does not. Errors are ignored, since the change has already taken place.
void DesktopFiles::SyncFolderOf(const std::string& path) const {
    if (!durable_) return;
    const Descriptor folder(fs::path(path).parent_path().string(), O_RDONLY | O_DIRECTORY);
    if (folder.id >= 0) fsync(folder.id);
}

}  // namespace platform
