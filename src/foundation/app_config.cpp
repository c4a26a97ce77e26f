/*
 * Looks up the server addresses and the spreadsheet's identifier in the platform settings on each
 * call, without caching them.
 */
#include "foundation/app_config.h"

#include "platform/settings.h"

std::string AppConfig::ServerUri() {
    return platform::Settings().Get("servers.main");
}

std::string AppConfig::DMCheckerURL() {
    return platform::Settings().Get("servers.dataModelVersions");
}

std::string AppConfig::productionGoogleId() {
    return platform::Settings().Get("data.spreadsheetId");
}
