#pragma once

#include <any>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/ordered_map.h"
#include "framework/variables/save_controller.h"
#include "framework/variables/variable_operations.h"

namespace Brasswick::OrvelFramework {

// The framework's store of named, typed variables, apart from the player's record. It starts on first use, and writes
// to the preferences three seconds after the last change. Main thread only.
//
// A variable is named by its Guid, by collection and name, or by an index text: "Collection:Name" or the Guid's text.
class SaveManager {
public:
    using OperationOnVariable = OrvelFramework::OperationOnVariable;
    using OperationsOnVariables = OrvelFramework::OperationsOnVariables;

    static constexpr std::string_view idToDelete = "ToDelete";

    static constexpr std::string_view kSaveKey = "CollectionN";
    static constexpr std::string_view kDamagedSaveKey = "CollectionNDamaged";  // A save that did not load whole.
    static constexpr std::string_view kLegacySaveKey = "Collection";
    static constexpr std::string_view kMigratedSaveKey = "OldCollection";

    // Starting. These throw when the definitions asset is missing.
    static void Initialize();
    static bool Initialized();
    static void StartCollections();
    static void RestartCollection();
    static SaveController& SaveScritableFile();
    static SaveController* GetSaveFileDefinition();  // Not indexed; nothing when absent.

    // Loading and saving.
    static void Serialize();
    static void Deserialize();
    static engine::Event<>& OnDeserializeSave();

    // Definitions.
    static VariableBase* GetPersistentVariableBase(Guid id);
    static VariableBase* GetPersistentVariableBase(const std::string& collectionName, const std::string& variableName);
    static VariableBase* GetPersistentVariableBase(const std::string& index);
    template <class... Name>
    static bool ExistPersistentVariable(const Name&... name) {
        return GetPersistentVariableBase(name...) != nullptr;
    }
    static bool ExistCollection(const std::string& collectionName);

    // Typed reads, by Guid or index text, or by collection and name. An undefined variable gives the fallback.
    template <class T, class Key>
    static T GetPersistentVariable(const Key& key, bool& isDefault, T fallback) {
        return Read(GetPersistentVariableBase(key), isDefault, std::move(fallback));
    }
    template <class T, class Key>
    static T GetPersistentVariable(const Key& key, T fallback) {
        bool isDefault = false;
        return GetPersistentVariable<T>(key, isDefault, std::move(fallback));
    }
    template <class T>
    static T GetPersistentVariable(const std::string& collection, const std::string& name, bool& isDefault,
                                   T fallback) {
        return Read(GetPersistentVariableBase(collection, name), isDefault, std::move(fallback));
    }
    template <class T>
    static T GetPersistentVariable(const std::string& collection, const std::string& name, T fallback) {
        bool isDefault = false;
        return GetPersistentVariable<T>(collection, name, isDefault, std::move(fallback));
    }

    // Typed writes. Nothing happens for an undefined variable, or when only one of the two is a record.
    template <class T, class Key>
    static void SetPersistentVariable(const Key& key, const T& value) {
        Write(GetPersistentVariableBase(key), value);
    }
    template <class T>
    static void SetPersistentVariable(const std::string& collection, const std::string& name, const T& value) {
        Write(GetPersistentVariableBase(collection, name), value);
    }

    // Operations answer false unless all were applied. One that is refused or names no variable is skipped; a malformed
    // one also ends the list.
    static bool JSONAssimilation(std::string_view json);
    static bool VariablesAssimilation(const std::vector<OperationOnVariable>& operations);
    static bool ApplyOperation(VariableBase& variable, const OperationOnVariable& operation);

    // Paths of the form "Collection:Name", of every variable or of those whose value is of `type`.
    static engine::OrderedMap<std::string, std::string> GetAllVariablesKeys(const std::type_info* type = nullptr);
    static std::vector<std::string> GetPersistentVariableMatchWith(std::string_view key, bool CoincideOnlyAtStart,
                                                                   const std::type_info* type = nullptr);

    // Values that last for the run and are never saved.
    template <class T>
    static void SetGlobalVar(const std::string& name, T value) {
        GlobalVars()[name] = {StoredText(value), std::move(value)};
    }
    // Throws std::bad_any_cast when the value is not a T.
    template <class T>
    static T GetGlobalVar(const std::string& name, T fallback) {
        return ExistVar(name) ? std::any_cast<T>(GlobalVars().at(name).value) : fallback;
    }
    static std::optional<std::string> GetStringGlobalVar(const std::string& name);
    static const std::type_info* GetGlobalType(const std::string& name);
    static bool ExistVar(const std::string& name) { return GlobalVars().contains(name); }

    // The save as last written: changes that are still waiting for the write are not in it.
    static std::string MakeBackup();
    static bool IsSave(std::string_view text);
    // Answers false, and changes nothing, when the text is not a save.
    static bool RestoreBackup(std::string_view json);
    static engine::Event<>& OnSaveRestoreBackUp();

    // The older form of the save. Every load migrates one that is present.
    static void OldSave();
    static bool CheckCollection();
    static void RestoreOldSave();  // Lets the next load migrate it again.

    // The stored texts.
    static bool CollectionPlayerPrefExist();
    static std::string CollectionPlayerPref();
    static void SetCollectionPlayerPref(std::string_view text);
    static std::string OldSavePlayerPref();
    static void SetOldSavePlayerPref(std::string_view text);
    static std::string OldSaveBackup();
    static void SetOldSaveBackup(std::string_view text);

private:
    struct GlobalVar {
        std::string text;
        std::any value;
    };
    static std::unordered_map<std::string, GlobalVar>& GlobalVars();

    template <class T>
    static T Read(const VariableBase* variable, bool& isDefault, T fallback) {
        isDefault = true;
        return variable ? variable->GetValue<T>(isDefault) : fallback;
    }

    template <class T>
    static void Write(VariableBase* variable, const T& value) {
        if (!variable) return;
        if ((kTypeOf<T> == TypeData::Null) == (variable->IdType() == TypeData::Null)) variable->SetValue(value);
    }
};

}  // namespace Brasswick::OrvelFramework
