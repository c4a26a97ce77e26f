#pragma once

#include <string>
#include <string_view>

#include "engine/core/ordered_map.h"
#include "platform/device.h"

namespace platform {

// The build's keys, codes and addresses by dotted name, such as "servers.rewards".
class SettingsStore : public Service {
public:
    // Lays a JSON object over the present entries. Its names may be nested, dotted or both. Throws engine::JsonError.
    void Merge(std::string_view jsonText);
    void Set(const std::string& name, std::string value) { entries_[name] = std::move(value); }

    // Numbers and flags come as their text; a name that is not set gives the empty text.
    std::string Get(const std::string& name) const { return entries_.ValueOr(name); }

private:
    engine::OrderedMap<std::string, std::string> entries_;
};

inline SettingsStore& Settings() {
    return Get<SettingsStore>();
}

}  // namespace platform
