/*
 * Holds the unsaved texts by variable id and writes them to the store on request, once they fit
 * their variables' types. Saving, discarding and asking whether there are any all pick their ids
 * through In. Edits leave through Remove, so listeners of onChanged hear of each one that goes.
 */
#include "framework/cheats/popup/variables/pending_edits.h"

#include "engine/core/json.h"
#include "engine/core/run_local.h"
#include "framework/variables/save_manager.h"

namespace Brasswick::OrvelFramework {
namespace {

bool IsJson(const std::string& text) {
    try {
        // The parsed value is ignored; only whether parsing throws counts.
        engine::json::Parse(text, [](const engine::Json&) {});
        return true;
    } catch (const engine::JsonError&) {
        return false;
    }
}

bool Fits(const VariableBase& variable, const std::string& text) {
    // A variable of this type accepts an empty text or any valid JSON, and is not put through
    // ParseAs.
    if (variable.IdType() == TypeData::Null) return text.empty() || IsJson(text);
    return ParseAs(variable.IdType(), text).has_value();
}

}  // namespace

PendingEdits& PendingEdits::OfThisRun() {
    return engine::RunLocal<PendingEdits>();
}

void PendingEdits::Set(Guid id, std::string text) {
    texts_[id] = std::move(text);
    onChanged.Raise();
}

void PendingEdits::Remove(Guid id) {
    // Removing an id that has no edit raises nothing.
    if (texts_.Remove(id)) onChanged.Raise();
}

std::optional<std::string> PendingEdits::Find(Guid id) const {
    const std::string* text = texts_.Find(id);
    return text ? std::optional(*text) : std::nullopt;
}

std::vector<std::string> PendingEdits::Save(const Scope& collection) {
    std::vector<std::string> refused;
    // In returns a list of its own, so Remove can take entries out of texts_ during the loop. It
    // lists only ids whose variable was found, which the dereference below relies on.
    for (const Guid id : In(collection)) {
        const VariableBase& variable = *SaveManager::GetPersistentVariableBase(id);
        if (Fits(variable, texts_.At(id))) {
            SaveManager::SaveScritableFile().SetVariableValue(id, texts_.At(id));
            Remove(id);
        } else {
            refused.push_back(variable.NameVariable());
        }
    }
    return refused;
}

void PendingEdits::Discard(const Scope& collection) {
    for (const Guid id : In(collection)) Remove(id);
}

std::vector<Guid> PendingEdits::In(const Scope& collection) const {
    std::vector<Guid> ids;
    for (const auto& [id, text] : texts_) {
        const VariableBase* variable = SaveManager::GetPersistentVariableBase(id);
        // An edit whose variable cannot be found is passed over: it is not saved, discarded or
        // counted.
        if (variable && (!collection || variable->NameCollection() == *collection)) ids.push_back(id);
    }
    return ids;
}

}  // namespace Brasswick::OrvelFramework
