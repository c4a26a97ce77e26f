#pragma once

#include <optional>

#include "foundation/data/base_dao.h"

// A named tuning value.
struct Config : BaseDAO {
    std::string key;
    std::string value;
    std::string type;
    ENGINE_FIELDS(key, value, type)

    static const Config* GetConfig(const std::string& key);

    // For the keys that the data must hold. These throw DataError when the key is missing or not a number.
    static const std::string& GetText(const std::string& key);
    static int GetInt(const std::string& key);
    // Nothing when the key is missing or not a number.
    static std::optional<int> TryGetInt(const std::string& key);
};
