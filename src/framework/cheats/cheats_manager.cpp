/*
 * Applies cheat bundles, counts them in the preferences and lets that count decide whether the
 * snapshot store is open. Init() loads the count and opens or deletes the store.
 * RedeemJSONCheats() checks a bundle, applies its variables and then its methods, and ends in
 * AddCheatUses(), which saves the count and opens the store once the unlock code is in it. The
 * count and the store live in the shared State(), so the static methods reach them without a
 * manager.
 */
#include "framework/cheats/cheats_manager.h"

#include "engine/scene/scenes.h"
#include "foundation/utils/utils.h"
#include "framework/cheats/registry/cheat_definition.h"
#include "framework/cheats/registry/cheat_method_invoker.h"
#include "framework/cheats/server/server_reply.h"
#include "framework/helpers/csv_reader.h"
#include "framework/orvel.h"
#include "framework/variables/save_manager.h"
#include "platform/dialogs.h"
#include "platform/preferences.h"
#include "platform/settings.h"

namespace OrvelFramework::Cheats {
namespace {

using platform::Prefs;
using Counter = CheatsManager::Counter;

// Nothing when what is stored cannot be read.
std::optional<Counter> StoredCounter() {
    // A missing key is an empty count, not a failure; Init() treats the two differently.
    if (!Prefs().HasKey(CheatsManager::kCounterKey)) return Counter();
    try {
        return ParseRecord<Counter>(Prefs().GetString(CheatsManager::kCounterKey));
    } catch (const engine::JsonError& error) {
        engine::log::Warning("The count of redeemed cheats cannot be read: {}", error.what());
        return std::nullopt;
    }
}

bool UnlocksSnapshots(const Counter& counter) {
    return counter.Contains(platform::Settings().Get("cheats.snapshotUnlockKey"));
}

// The server leaves "%%1%%" where a parameter should have been typed.
std::vector<std::string> Placeholders(std::string_view text) {
    constexpr std::size_t kLength = 5;
    std::vector<std::string> found;
    while (text.size() >= kLength) {
        // The window moves by one character until it matches, then jumps past the match. "%%%1%%"
        // therefore yields "%%1%%", while "%%10%%" yields nothing, as only one digit is accepted.
        // The loop's length test keeps text[2] in range.
        const bool matches = text.starts_with("%%") && text[2] >= '0' && text[2] <= '9' && text.substr(3, 2) == "%%";
        if (matches) found.emplace_back(text.substr(0, kLength));
        text.remove_prefix(matches ? kLength : 1);
    }
    return found;
}

}  // namespace

CheatsManager& CheatsManager::OfRoot() {
    return *Brasswick::OrvelFramework::Orvel::Instance()->CheatsManager();
}

void CheatsManager::OnCreate() {
    // The manager outlives the reload that ends a restore, which is when the automatic snapshots begin again.
    engine::scenes::OnLoaded().Subscribe(*this, [this](engine::Scene& scene) {
        if (scene.BuildIndex() == 0 && SHDB()) OpenSnapshotStore();
    });
}

void CheatsManager::Init() {
    RestorePinnedButton();
    const std::optional<Counter> stored = StoredCounter();
    State().cheats = stored.value_or(Counter());
    if (!stored) return;  // It may have held the unlock code, so the snapshots stay where they are.
    if (UnlocksSnapshots(*stored)) return OpenSnapshotStore();
    // The store is closed before its files are deleted, so none stays open over files that are
    // gone.
    SHDB().reset();
    SnapShotDB::DeleteFromDisk();
}

std::optional<std::string> CheatsManager::RedeemJSONCheats(const std::string& JSON, const std::string& cheat) {
    const auto bundle = ParseRecord<CheatDefinition::cheat>(JSON);
    if (!bundle) return "The cheat " + cheat + " holds nothing";
    engine::log::Info("Success");
    // Checked before anything is applied, so a bundle with unfilled parameters changes nothing.
    if (const auto missing = Placeholders(JSON); !missing.empty()) {
        const std::string complaint =
            "Missing parameters: " + platform::ReplyStart(engine::Join(missing, ",")) + " in the cheat " + cheat;
        platform::Dialogs().Toast(complaint, platform::ToastLength::Long);
        engine::log::Warning("{}", complaint);
        return complaint;
    }

    Brasswick::OrvelFramework::SaveManager::VariablesAssimilation(bundle->Variables);
    for (const CheatMethodInvokeInfo& call : bundle->Methods) {
        // The first refusal ends the run. The variables and the methods already invoked keep their
        // effect, but the cheat is not counted.
        if (CheatInvocation invoked = CheatMethodInvoker::Invoke(call); invoked.Refused())
            return std::move(invoked.refusal);
    }
    // A bundle without a name is applied but not counted.
    if (!cheat.empty()) OfRoot().AddCheatUses(cheat);
    return std::nullopt;
}

void CheatsManager::AddCheatUses(const std::string& name) {
    Counter& counter = State().cheats;
    counter[name] = Utils::SaturatingAdd(counter.ValueOr(name), 1);
    Prefs().SetString(kCounterKey, engine::ToJsonText(counter));
    // The store is opened only if it is not open yet, so redeeming further cheats leaves an open
    // one alone.
    if (UnlocksSnapshots(counter) && !SHDB()) OpenSnapshotStore();
}

bool CheatsManager::CheckSubscribeMe(Counter& cheats) {
    // Reads the preferences rather than State(), and replaces whatever the caller had in `cheats`,
    // even when the answer is false.
    cheats = StoredCounter().value_or(Counter());
    return UnlocksSnapshots(cheats) && Prefs().GetInt(kSubscribedKey) == 1;
}

std::vector<std::string> CheatsManager::CleanParameters(std::string_view parameter, std::string& cleanParameter) {
    std::vector<std::string> cells;
    // Only the first row is used: " a , b " gives the cells "a" and "b" and the text "a,b".
    // Without a row, both results are empty.
    if (const auto rows = CsvReader::Parse(parameter); !rows.empty()) {
        for (const std::string& cell : rows.front()) cells.push_back(engine::Trim(cell));
    }
    cleanParameter = engine::Join(cells, ",");
    return cells;
}

}  // namespace OrvelFramework::Cheats
