/*
 * Looks up tuning values by key through an index over the Config table and reads them as text or
 * whole numbers. GetInt builds on GetText, so a missing key is reported as missing before its
 * value is parsed.
 */
#include "foundation/data/rows/config.h"

#include "engine/core/strings.h"
#include "foundation/data/row_cache.h"

const Config* Config::GetConfig(const std::string& key) {
    return IndexBy<&Config::key>(DAO::Data().Parameters.Config).First(key);
}

const std::string& Config::GetText(const std::string& key) {
    if (const Config* config = GetConfig(key)) return config->value;
    throw DataError("Config \"" + key + "\" is missing");
}

int Config::GetInt(const std::string& key) {
    if (const auto number = engine::ParseInt(GetText(key))) return *number;
    throw DataError("Config \"" + key + "\" is not a whole number");
}

std::optional<int> Config::TryGetInt(const std::string& key) {
    const Config* config = GetConfig(key);
    return config ? engine::ParseInt(config->value) : std::nullopt;
}
