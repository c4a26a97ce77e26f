/*
 * Builds the table of texts for one language from the data sheets and answers lookups from it.
 * Loading a language also hands the renderer its language tag, its names and its whole words, so
 * text is drawn by the same language it is read in. A lookup fills placeholders by looking up
 * further keys, then adds break spaces where the language needs them. The table is rebuilt in full
 * at each change of language.
 */
#include "services/localization/localization_manager.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/render/break_spaces.h"
#include "engine/render/script_rules.h"
#include "engine/render/text_block.h"
#include "foundation/data/dao.h"
#include "platform/device_facts.h"
#include "platform/preferences.h"
#include "services/localization/line_breaks.h"

using platform::Prefs;

namespace {

constexpr const char* kDefaultLanguage = "English";
// While this preference exists every text is empty, for taking screenshots.
constexpr const char* kNoTextKey = "NoText";
// Stops a text that names itself.
constexpr int kDeepestPlaceholder = 4;

constexpr std::pair<std::string_view, std::string_view> kPlaceholders[] = {
    {"<title>", "game_title"},
    {"<egg>", "egg_general_singular"},
    {"<eggs>", "eggs_general_plural"},
    {"<MACHINE_0002_name>", "MACHINE_0002_name"},
    {"<MACHINE_0003_name>", "MACHINE_0003_name"},
    {"<MACHINE_0004_name>", "MACHINE_0004_name"},
    {"<MACHINE_0005_name>", "MACHINE_0005_name"},
};

// Only where it matters to the drawing of text: the forms of Chinese characters, and where Thai words end.
std::string LanguageTag(const std::string& language) {
    if (language == "ChineseSimplified") return "zh-CN";
    if (language == "ChineseTraditional") return "zh-TW";
    if (language == "Japanese") return "ja";
    if (language == "Korean") return "ko";
    return language == "Thai" ? "th" : "en";
}

// Of a world, a toy, a hat, the game, or what a text may take in.
bool IsName(const std::string& key) {
    // Keys arrive in lower case from SetLocalizations, so the suffix test can be exact, while the
    // placeholder keys, some with capitals, need a comparison that ignores case.
    return key.ends_with("_name") || std::ranges::any_of(kPlaceholders, [&](const auto& placeholder) {
               return engine::EqualsIgnoringCase(placeholder.second, key);
           });
}

std::string FirstLanguage() {
    const std::string& deviceLanguage = platform::Facts().language;
    const auto available = RowsWhere(DAO::Data().Parameters.Languages, &Languages::available, "TRUE");
    // The device's language is taken only if its row is marked available.
    return FindRow(available, &Languages::localization, deviceLanguage) ? deviceLanguage : kDefaultLanguage;
}

}  // namespace

void LocalizationManager::OnStart() {
    // Without data the manager stays not ready, and lookups then return their keys without logging
    // them as missing.
    if (!DAO::EnsureLoaded()) return;
    // The device's language is consulted only while no choice is stored, so changing it later does
    // not override the stored one.
    if (!Prefs().HasKey(kLanguageKey)) Prefs().SetString(kLanguageKey, FirstLanguage());
    language = Prefs().GetString(kLanguageKey);
    SetLocalizations();
    ready = true;
}

void LocalizationManager::ChangeLanguage(const std::string& lang) {
    engine::log::Info("HEY lang:{}", lang);
    language = lang;
    SetLocalizations();
    // Raised after the table is rebuilt, because listeners such as LocalizeMe read their texts
    // again at once.
    OnLanguageChange.Raise();
}

void LocalizationManager::SetLocalizations() {
    // The fallback is settled before anything else, so that the column, the tag and the whole
    // words below all follow the same language. The stored preference is not touched.
    if (!Localization::ColumnOf(language)) language = kDefaultLanguage;
    const Localization::Column column = Localization::ColumnOf(language);
    engine::SetTextLanguage(LanguageTag(language));
    localizations.clear();
    std::vector<std::string> names;
    for (const Localization& row : DAO::Data().Internationalization.Localization) {
        const std::string key = engine::ToLower(row.key);
        // The first row wins when a key occurs twice, and keys that differ only in case count as
        // the same.
        localizations.try_emplace(key, row.*column);
        if (IsName(key)) names.push_back(row.*column);
    }
    engine::SetNames(std::move(names));
    std::vector<std::string> wholeWords;
    for (const WholeWord& row : DAO::Data().Internationalization.WholeWord) {
        if (row.language == language) wholeWords.push_back(row.word);
    }
    engine::SetWholeWords(std::move(wholeWords));
}

std::string LocalizationManager::GetLocalizationText(TextKey key) const {
    return Prefs().HasKey(kNoTextKey) ? "" : Lookup(key, 0);
}

std::string LocalizationManager::Lookup(std::string_view key, int depth) const {
    std::string lowered = engine::ToLower(key);
    const auto entry = localizations.find(lowered);
    if (entry == localizations.end()) {
        // Once only: a label asks again at every change of language.
        if (ready && missing_.insert(lowered).second) engine::log::Warning("No text sheet has the key \"{}\"", lowered);
        return lowered;
    }

    std::string text = entry->second;
    for (const auto& [placeholder, placeholderKey] : kPlaceholders) {
        // A text that contains its own placeholder is expanded at depths 0 to 3. The lookup at
        // depth 4 leaves the placeholder as written, which ends the recursion.
        if (depth < kDeepestPlaceholder && engine::Contains(text, placeholder)) {
            text = engine::Replace(text, placeholder, Lookup(placeholderKey, depth + 1));
        }
    }
    return BreakLines(text);
}

std::string LocalizationManager::BreakLines(const std::string& rowText) const {
    const bool unspaced =
        language == "Japanese" || language.starts_with("Chinese") || language == "Korean" || language == "Thai";
    // A text with "<" in it is left alone, since a space could land inside a tag: CanBreakBefore
    // protects only what stands between braces.
    if (!unspaced || engine::Contains(rowText, "<")) return rowText;
    std::string spaced = InsertBreakSpaces(rowText);
    engine::MarkBreakSpaces(spaced, rowText);
    return spaced;
}
