#pragma once

#include <string>

// The application's constants. Addresses and identifiers come from the settings.
struct AppConfig {
    static constexpr const char* GameName = "tumbletta";
    static constexpr const char* gameName = GameName;
    static constexpr const char* dataModelFolder = "metadata";
    static constexpr const char* assetDataModelName = "theVorpix";
    static constexpr const char* dataModelFileName = "theVorpix.json";
    static constexpr const char* assetDataModelFileName = "theVorpix.asset";
    static constexpr const char* schemaFile = "Schema_theVorpix.json";
    static constexpr const char* outputSchemaFolder = "schema";
    // Debug objects destroy themselves at their start while this is off.
    static constexpr bool showDebugStuff = false;

    static std::string ServerUri();
    static std::string DMCheckerURL();
    static std::string productionGoogleId();
};
