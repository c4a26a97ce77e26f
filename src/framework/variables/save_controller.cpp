/*
 * Keeps definitions and saved values in vectors, with hash maps from id to position for lookup,
 * and decides when changes are written. SetVariableValue marks the run's shared PendingSave dirty
 * and restarts its countdown; when that ends, WriteIfStillDue is queued for the main thread and
 * calls SaveManager::Serialize. IndexDefinitions has to run before definitions can be looked up,
 * and again after Variables changes, because the maps hold positions.
 */
#include "framework/variables/save_controller.h"

#include "engine/core/run_local.h"
#include "engine/core/timer.h"
#include "framework/time/main_thread_queue.h"
#include "framework/variables/save_manager.h"

namespace Brasswick::OrvelFramework {
namespace {

struct PendingSave : engine::Object {
    bool dirty = false;
    engine::RoutineHandle countdown;
};

// Checks again because time passes between the end of the countdown and this call: a change in
// between has started a new countdown that will write later, and a Serialize in between has
// already cleared dirty.
void WriteIfStillDue() {
    const PendingSave& pending = engine::RunLocal<PendingSave>();
    if (pending.dirty && !pending.countdown.IsRunning()) SaveManager::Serialize();
}

// Stopping the old countdown makes a burst of changes end in one write: with changes at 0 and 2
// seconds and a delay of 3000 ms, the write falls due at 5 seconds, not at 3.
void ScheduleSave() {
    PendingSave& pending = engine::RunLocal<PendingSave>();
    pending.dirty = true;
    pending.countdown.Stop();
    const double delay = engine::TimeSpan::FromMilliseconds(SaveController::saveVarTimer).TotalSeconds();
    pending.countdown =
        engine::StartTimer(pending, delay, [] { TimeManager::MainThreadQueue::OfThisRun().Add(WriteIfStillDue); });
}

// The pointer leads into the vector, so it holds only until the vector is resized or replaced.
template <class Key>
VariableBase* Indexed(std::vector<VariableBase>& variables, const std::unordered_map<Key, std::size_t>& index,
                      const Key& key) {
    const auto found = index.find(key);
    return found == index.end() ? nullptr : &variables.at(found->second);
}

}  // namespace

void SaveController::SetVariableValue(Guid id, std::optional<std::string> text) {
    // The size before the append is the position the new entry will get: with two values stored, a
    // new Guid maps to 2. For a known Guid, emplace changes nothing and gives its present place.
    const auto [place, isNew] = userValuesId_.emplace(id, userValues_.size());
    if (isNew) userValues_.emplace_back(id, std::nullopt);
    userValues_[place->second].value = std::move(text);
    ScheduleSave();
}

std::optional<std::string> SaveController::GetVariableValue(Guid id) const {
    const auto found = userValuesId_.find(id);
    return found == userValuesId_.end() ? std::nullopt : userValues_[found->second].value;
}

VariableBase* SaveController::GetVariable(Guid id) {
    return Indexed(Variables, variablesId_, id);
}

VariableBase* SaveController::GetVariable(const std::string& idVariable) {
    return Indexed(Variables, variablesStringId_, idVariable);
}

Guid SaveController::GetVariableID(const std::string& collectionName, const std::string& variableName) {
    const Collection* collection = Collections.GetCollection(collectionName);
    return collection ? collection->GetVariableID(variableName) : Guid();
}

std::vector<VariableBase*> SaveController::VariablesFromOwner(VarOwner owner) {
    std::vector<VariableBase*> owned;
    for (VariableBase& variable : Variables) {
        if (variable.Owner() == owner) owned.push_back(&variable);
    }
    return owned;
}

std::vector<Guid> SaveController::VariablesIDFromOwner(VarOwner owner) {
    std::vector<Guid> ids;
    for (const VariableBase* variable : VariablesFromOwner(owner)) ids.push_back(variable->IdVariable());
    return ids;
}

bool SaveController::dirty() {
    return engine::RunLocal<PendingSave>().dirty;
}

// Clearing dirty matters as much as stopping the countdown, since a write that is already queued
// then finds nothing to do.
void SaveController::StopSaveTimer() {
    PendingSave& pending = engine::RunLocal<PendingSave>();
    pending.dirty = false;
    pending.countdown.Stop();
}

void SaveController::IndexDefinitions() {
    Collections.Reindex();
    variablesId_.clear();
    variablesStringId_.clear();
    for (std::size_t index = 0; index < Variables.size(); ++index) {
        const VariableBase& variable = Variables[index];
        variablesId_.emplace(variable.IdVariable(), index);
        variablesStringId_.emplace(variable.StringIdVariable(), index);
        Collection* collection = Collections.GetCollection(variable.NameCollection());
        // The check keeps a repeated indexing from adding the variable to its collection again.
        if (collection && !collection->ContainVariable(variable)) collection->AddVarID(variable);
    }
}

void SaveController::ReplaceUserValues(std::vector<UserVariableBase> values) {
    userValues_ = std::move(values);
    userValuesId_.clear();
    for (std::size_t index = 0; index < userValues_.size(); ++index) {
        userValuesId_.emplace(userValues_[index].IdVariable(), index);
    }
}

}  // namespace Brasswick::OrvelFramework
