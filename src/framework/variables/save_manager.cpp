/*
 * Starts the store and moves its values between memory and the preferences. Lookups go through
 * SaveScritableFile, which starts the store when needed: StartCollections loads and indexes the
 * definitions, then Deserialize reads the saved text, migrates an old save and raises its event.
 * Serialize goes the other way. The global variables live in a map of their own and never reach
 * the preferences.
 */
#include "framework/variables/save_manager.h"

#include "engine/core/log.h"
#include "engine/core/run_local.h"
#include "engine/core/strings.h"
#include "engine/scene/resources.h"
#include "platform/preferences.h"

namespace Brasswick::OrvelFramework {
namespace {

struct Store {
    SaveController* scritableSaveController = nullptr;  // Set once the definitions are indexed.
    engine::Event<> onDeserializeSave;
};

// A partly readable text still gives the entries that loaded and an unreadable one gives an empty
// list, so the store can start in both cases.
std::vector<UserVariableBase> LoadValues(const std::string& text) {
    const auto save = SavedValues::Parse(text);
    if (!save || save->skipped > 0) {
        // The next write drops whatever could not be read, so the text is kept for whoever wants to mend it.
        platform::Prefs().SetString(SaveManager::kDamagedSaveKey, text);
        engine::log::Error("The saved variables did not all load; the text is kept under \"{}\"",
                           SaveManager::kDamagedSaveKey);
    }
    return save ? save->values : std::vector<UserVariableBase>();
}

}  // namespace

void SaveManager::Initialize() {
    if (!Initialized()) StartCollections();
}

bool SaveManager::Initialized() {
    return engine::RunLocal<Store>().scritableSaveController != nullptr;
}

void SaveManager::StartCollections() {
    // A reference, so the shared pointer is already set when Deserialize asks Initialized(); with
    // a local copy the two methods would call each other without end. A failed load leaves it
    // null, and the next call tries again.
    SaveController*& controller = engine::RunLocal<Store>().scritableSaveController;
    if (!controller) controller = GetSaveFileDefinition();
    if (!controller) throw std::runtime_error(fmt::format("Missing resource \"{}\"", SaveController::kResourcePath));
    controller->IndexDefinitions();
    Deserialize();
}

void SaveManager::RestartCollection() {
    engine::RunLocal<Store>().scritableSaveController = nullptr;
    StartCollections();
}

SaveController& SaveManager::SaveScritableFile() {
    Initialize();
    return *engine::RunLocal<Store>().scritableSaveController;
}

SaveController* SaveManager::GetSaveFileDefinition() {
    return engine::resources::Load<SaveController>(SaveController::kResourcePath);
}

void SaveManager::Serialize() {
    SetCollectionPlayerPref(engine::ToJsonText(SaveScritableFile().UserValuesCollection()));
    // Comes after the write, because it clears dirty and cancels the countdown that would write
    // the same values again.
    SaveController::StopSaveTimer();
}

void SaveManager::Deserialize() {
    // StartCollections calls back here once the controller is set, so the load is already done
    // when it returns.
    if (!Initialized()) return StartCollections();
    // Changes not yet written are lost here, because the stored text replaces the values in
    // memory.
    SaveScritableFile().ReplaceUserValues(LoadValues(CollectionPlayerPref()));
    if (!CollectionPlayerPrefExist()) Serialize();
    // Migration comes after the load, so that old values replace those just read, and before the
    // event, so that listeners see the result.
    OldSave();
    OnDeserializeSave().Raise();
}

engine::Event<>& SaveManager::OnDeserializeSave() {
    return engine::RunLocal<Store>().onDeserializeSave;
}

VariableBase* SaveManager::GetPersistentVariableBase(Guid id) {
    return SaveScritableFile().GetVariable(id);
}

VariableBase* SaveManager::GetPersistentVariableBase(const std::string& collectionName,
                                                     const std::string& variableName) {
    const Guid id = SaveScritableFile().GetVariableID(collectionName, variableName);
    return id.IsEmpty() ? nullptr : GetPersistentVariableBase(id);
}

VariableBase* SaveManager::GetPersistentVariableBase(const std::string& index) {
    const std::vector<std::string> parts = engine::Split(index, ":");
    // "Audio:Volume" is looked up as collection Audio and variable Volume, and anything after a
    // second colon is ignored. A text without a colon has to match the id as the definition spells
    // it.
    return parts.size() > 1 ? GetPersistentVariableBase(parts[0], parts[1]) : SaveScritableFile().GetVariable(index);
}

bool SaveManager::ExistCollection(const std::string& collectionName) {
    return SaveScritableFile().Collections.CollectionExist(collectionName);
}

std::unordered_map<std::string, SaveManager::GlobalVar>& SaveManager::GlobalVars() {
    return engine::RunLocal<std::unordered_map<std::string, GlobalVar>>();
}

std::optional<std::string> SaveManager::GetStringGlobalVar(const std::string& name) {
    return ExistVar(name) ? std::optional(GlobalVars().at(name).text) : std::nullopt;
}

const std::type_info* SaveManager::GetGlobalType(const std::string& name) {
    // A type_info lasts as long as the program, so the pointer stays valid after the variable gets
    // another value.
    return ExistVar(name) ? &GlobalVars().at(name).value.type() : nullptr;
}

bool SaveManager::CollectionPlayerPrefExist() {
    return platform::Prefs().HasKey(kSaveKey);
}

std::string SaveManager::CollectionPlayerPref() {
    return platform::Prefs().GetString(kSaveKey);
}

void SaveManager::SetCollectionPlayerPref(std::string_view text) {
    platform::Prefs().SetString(kSaveKey, text);
}

}  // namespace Brasswick::OrvelFramework
