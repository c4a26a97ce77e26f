/*
 * Flattens nested JSON into dotted names and writes each leaf through Set, so a later merge
 * replaces single entries and leaves the rest.
 */
#include "platform/settings.h"

#include "engine/core/json.h"

namespace platform {
namespace {

void MergeObject(SettingsStore& settings, const std::string& prefix, const engine::Json& object) {
    engine::json::ForEachMember(object, [&](const std::string& key, const engine::Json& member) {
        // The prefix grows with each level, so a "rewards" member inside "servers" is stored as
        // "servers.rewards".
        if (engine::json::IsObject(member)) return MergeObject(settings, prefix + key + ".", member);
        std::string value;
        engine::ReadJson(member, value);
        settings.Set(prefix + key, std::move(value));
    });
}

}  // namespace

void SettingsStore::Merge(std::string_view jsonText) {
    engine::json::Parse(jsonText, [this](const engine::Json& root) { MergeObject(*this, "", root); });
}

}  // namespace platform
