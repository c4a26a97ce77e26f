/*
 * Works on whole save texts: hands out and restores backups, and migrates the old form.
 * RestoreBackup stores the text and runs Deserialize; OldSave copies values into the store and
 * calls Serialize. Deserialize itself calls OldSave, so an old save that is still present is
 * migrated after a restore too. A migrated text moves to a second key, from which RestoreOldSave
 * can bring it back.
 */
#include "engine/core/log.h"
#include "engine/core/run_local.h"
#include "engine/core/strings.h"
#include "engine/scene/resources.h"
#include "framework/variables/old_save.h"
#include "framework/variables/save_manager.h"
#include "platform/preferences.h"

namespace Brasswick::OrvelFramework {
namespace {

using platform::Prefs;

// A type of its own, because RunLocal is asked by type and a plain Event<> could be shared with
// other users.
struct RestoreEvent : engine::Event<> {};

}  // namespace

// As on a load, a few bad entries are forgiven; a list of nothing else is not a save.
bool SaveManager::IsSave(std::string_view text) {
    const auto save = SavedValues::Parse(text);
    // With three entries of which two are bad the text passes; with all three bad it does not.
    return save && engine::Trim(text).starts_with('[') && (save->skipped == 0 || !save->values.empty());
}

std::string SaveManager::MakeBackup() {
    Initialize();
    return CollectionPlayerPref();
}

bool SaveManager::RestoreBackup(std::string_view json) {
    Initialize();
    engine::log::Error("Restore");
    if (!IsSave(json)) {
        engine::log::Error("The backup is not a list of saved variables; nothing was restored");
        return false;
    }
    SetCollectionPlayerPref(json);
    Prefs().Flush();
    Deserialize();
    OnSaveRestoreBackUp().Raise();
    return true;
}

engine::Event<>& SaveManager::OnSaveRestoreBackUp() {
    return engine::RunLocal<RestoreEvent>();
}

void SaveManager::OldSave() {
    if (!CheckCollection()) return;
    engine::log::Info("Exist");
    // Inside the class, OldSave names this method, hence the qualified name for the type.
    const auto* definitions = engine::resources::Load<OrvelFramework::OldSave>(OrvelFramework::OldSave::kResourcePath);
    engine::log::Info("Scriptble: {}", definitions ? definitions->Describe() : "");
    const std::string text = OldSavePlayerPref();
    // The old key stays when this gives up, so the next load tries again.
    if (!definitions || !OldSaveParser::OnParse(text, *definitions)) return;

    // Written before the old save goes, so that no moment exists at which neither holds the values.
    Serialize();
    engine::log::Info("Reading");
    SetOldSaveBackup(text);
    engine::log::Info("Set : {}", text);
    // Without the deletion each load would migrate again and overwrite newer values.
    Prefs().DeleteKey(kLegacySaveKey);
    engine::log::Info("Delete");
    Prefs().Flush();
}

bool SaveManager::CheckCollection() {
    return Prefs().HasKey(kLegacySaveKey);
}

void SaveManager::RestoreOldSave() {
    // Without this check, an absent backup would overwrite an old save that is still waiting to be
    // migrated.
    if (!Prefs().HasKey(kMigratedSaveKey)) return;
    SetOldSavePlayerPref(OldSaveBackup());
    Prefs().DeleteKey(kMigratedSaveKey);
    Prefs().Flush();
}

std::string SaveManager::OldSavePlayerPref() {
    return Prefs().GetString(kLegacySaveKey);
}

void SaveManager::SetOldSavePlayerPref(std::string_view text) {
    Prefs().SetString(kLegacySaveKey, text);
}

std::string SaveManager::OldSaveBackup() {
    return Prefs().GetString(kMigratedSaveKey);
}

void SaveManager::SetOldSaveBackup(std::string_view text) {
    Prefs().SetString(kMigratedSaveKey, text);
}

}  // namespace Brasswick::OrvelFramework
