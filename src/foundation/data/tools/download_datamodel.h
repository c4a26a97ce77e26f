#pragma once

#include <string>

// A development tool: fetches the data made for this version of the game from a developer's server into the data
// folder. A failure is logged and leaves the tool not ready and the file as it was.
struct DownloadDatamodel {
    static constexpr const char* fileName = "ufjpff.gjz";

    static void Init();
    static void Download(const std::string& url);
    static bool IsReady();
    static std::string FilePath();
};
