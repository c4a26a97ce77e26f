#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

// The files at the top of the data folder, by name, as a kill at some moment would leave them on disk.
using DiskState = std::map<std::string, std::string>;

// Every state that the running game's writes take the data folder through, from Start to Stop: a kill just after any
// one of them leaves that state.
class DiskHistory {
public:
    void Start();
    void Stop();
    std::vector<DiskState> States() const;

    static DiskState Read(const std::string& folder);
    // Leaves the folder's files as they were in `state`; its subfolders stay.
    static void Restore(const std::string& folder, const DiskState& state);

private:
    void Changed(const std::string& path);

    mutable std::mutex mutex_;
    std::string folder_;
    DiskState now_;
    std::vector<DiskState> states_;
};
