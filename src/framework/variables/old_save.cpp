/*
 * Moves the values of an old-form save into the current store. Parse turns the JSON text into
 * nested maps, by collection and then by variable name, and the same form serves twice: the save
 * supplies the values, the definitions passed to OnParse supply the Guid for a name. OnParse reads
 * the whole save before Migrate carries over the first value, so an unreadable one changes
 * nothing. The values go in through SaveController, which schedules the write.
 */
#include "framework/variables/old_save.h"

#include "engine/core/log.h"
#include "framework/variables/loose_json.h"
#include "framework/variables/save_manager.h"

namespace Brasswick::OrvelFramework {
namespace {

using engine::Json;

// The old form keeps a map as two lists of equal length.
template <class Value>
engine::OrderedMap<std::string, Value> ReadMap(const Json& owner, std::string_view name, Value (*read)(const Json&)) {
    // Stays without a value when the map or its key list is absent, so the check below treats an
    // absent map as an error and not as an empty one.
    std::optional<std::vector<std::string>> keys;
    std::vector<Value> values;
    WithMember(owner, name, [&](const Json& lists) {
        ReadMember(lists, "m_keys", keys);
        WithMember(lists, "m_values", [&](const Json& list) {
            engine::json::ForEachElement(list, [&](const Json& element) { values.push_back(read(element)); });
        });
    });
    if (!keys || keys->size() != values.size()) {
        throw engine::JsonError(fmt::format("{}: expected a value for each key", name));
    }
    engine::OrderedMap<std::string, Value> map;
    // A key that occurs twice keeps the last of its values.
    for (std::size_t i = 0; i < values.size(); ++i) map[(*keys)[i]] = std::move(values[i]);
    return map;
}

OldSave::Variable ReadVariable(const Json& in) {
    OldSave::Variable variable;
    ReadMember(in, "defaultData", variable.defaultData);
    ReadMember(in, "idData", variable.idData);
    return variable;
}

OldSave::Variables ReadCollection(const Json& in) {
    return ReadMap(in, "Collection", ReadVariable);
}

// Finds the name among the definitions, then writes under the Guid given there. A name without a
// definition is logged and dropped, and a Guid that does not parse or that the store does not
// define is passed over, so one stray variable does not hold up the others.
void Migrate(const OldSave& definitions, const std::string& collection, const std::string& name,
             const std::string& value) {
    const OldSave::Variables* known = definitions.DataBase.Find(collection);
    const OldSave::Variable* definition = known ? known->Find(name) : nullptr;
    if (!definition) {
        engine::log::Info("The {} \"{}:{}\" don't exist in NewCollection File (Or not parse Guid assigned)",
                          known ? "Variable" : "Collection", collection, name);
        return;
    }
    const auto id = Guid::Parse(definition->idData);
    if (id && SaveManager::ExistPersistentVariable(*id)) SaveManager::SaveScritableFile().SetVariableValue(*id, value);
}

}  // namespace

OldSave OldSave::Parse(std::string_view json) {
    OldSave save;
    engine::json::Parse(json, [&](const Json& in) { save.DataBase = ReadMap(in, "DataBase", ReadCollection); });
    return save;
}

std::string OldSave::Describe() const {
    return fmt::format("OldSave with {} collections", DataBase.size());
}

bool OldSaveParser::OnParse(std::string_view json, const OldSave& OldSaveCollection) {
    OldSave save;
    try {
        save = OldSave::Parse(json);
    } catch (const engine::JsonError& error) {
        engine::log::Error("The old variable save is unreadable and stays where it is: {}", error.what());
        return false;
    }
    engine::log::Info("JSON:{}", json);
    engine::log::Info("Save: {}", save.Describe());
    for (const auto& [collection, variables] : save.DataBase) {
        for (const auto& [name, saved] : variables) Migrate(OldSaveCollection, collection, name, saved.defaultData);
    }
    return true;
}

}  // namespace Brasswick::OrvelFramework
