/*
 * Downloads the game data in two steps. Init fetches a version file, DownloadThisVersion finds in
 * it the address for this application version and platform, and Download fetches that address and
 * passes the text to Store. Store writes the file and only then sets the flag that IsReady
 * reports. Errors thrown in either step end up in the one handler in Fetch.
 */
#include "foundation/data/tools/download_datamodel.h"

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "foundation/app_config.h"
#include "foundation/utils/utils.h"
#include "foundation/web/fen7_web_client.h"
#include "platform/device_facts.h"
#include "platform/files.h"

namespace {

struct DownloadState {
    bool ready = false;
};

struct VersionFile {
    struct Location {
        std::string url;
        ENGINE_FIELDS(url)
    };

    // By application version, then by platform.
    engine::OrderedMap<std::string, engine::OrderedMap<std::string, Location>> versions;
    ENGINE_FIELDS(versions)
};

// The handler is a plain function pointer, so it carries no state and can be kept by the callback
// until the response arrives.
void Fetch(const std::string& url, void (*use)(const std::string& text)) {
    Fen7WebClient::Instance()->GetDMConfigURL(url, [use](const platform::HttpResponse& response) {
        try {
            // Throwing sends a failed request down the same path as an error raised by the
            // handler: it is logged and the ready flag stays unset.
            if (response.Failed()) throw std::runtime_error(response.error);
            use(response.text);
        } catch (const std::runtime_error& error) {
            engine::log::Error("The data was not downloaded from \"{}\": {}", response.url, error.what());
        }
    });
}

void DownloadThisVersion(const std::string& versionFile) {
    auto versions = engine::FromJsonText<VersionFile>(versionFile).versions;
    const std::string url = versions[platform::Facts().appVersion][Utils::GetRuntimePlatform()].url;
    // A version or platform that the file does not list leaves the address empty, and the download
    // stops here.
    if (url.empty()) throw std::runtime_error("there is none for version " + platform::Facts().appVersion);
    DownloadDatamodel::Download(url);
}

void Store(const std::string& data) {
    platform::Files().Write(DownloadDatamodel::FilePath(), data);
    // Set after the write, so that nobody who waits for the flag reads the file too early.
    engine::RunLocal<DownloadState>().ready = true;
}

}  // namespace

void DownloadDatamodel::Init() {
    if (Utils::CheckForInternetConnection()) {
        Fetch(AppConfig::DMCheckerURL(), DownloadThisVersion);
    } else {
        // Without a connection there is nothing to wait for, so the tool is ready at once and a
        // file already in place stays as it is.
        engine::RunLocal<DownloadState>().ready = true;
    }
}

void DownloadDatamodel::Download(const std::string& url) {
    Fetch(url, Store);
}

bool DownloadDatamodel::IsReady() {
    return engine::RunLocal<DownloadState>().ready;
}

std::string DownloadDatamodel::FilePath() {
    return platform::Files().DataPath(fileName);
}
