#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/event.h"
#include "engine/core/format.h"
#include "foundation/singleton.h"
#include "services/localization/text_key.h"

// The texts that the player reads, in the chosen language.
class LocalizationManager : public Singleton<LocalizationManager> {
public:
    // The preference that holds the chosen language.
    static constexpr const char* kLanguageKey = "lang";

    // Keys are matched whatever their case; one without a text comes back in lower case, and is logged once. Slots
    // such as {0} are left.
    std::string GetLocalizationText(TextKey key) const;
    static std::string GetLocalizationTextStatic(TextKey key) { return Instance()->GetLocalizationText(key); }

    // For this run; the caller stores the choice. A language that the game lacks gives English.
    void ChangeLanguage(const std::string& lang);
    void SetLocalizations();
    // In languages written without spaces, adds some where a long text may wrap.
    std::string BreakLines(const std::string& rowText) const;

    const std::string& GetCurrentLanguage() const { return language; }
    bool IsReady() const { return ready; }

    void OnStart() override;

    std::string language;
    bool ready = false;
    engine::Event<> OnLanguageChange;

private:
    std::string Lookup(std::string_view key, int depth) const;

    std::unordered_map<std::string, std::string> localizations;
    mutable std::unordered_set<std::string> missing_;  // Logged already.
};

// The text for a key, with its slots filled: Localize("popup_get_coin_amount", 25).
template <class... Values>
std::string Localize(TextKey key, const Values&... values) {
    std::string text = LocalizationManager::GetLocalizationTextStatic(key);
    return sizeof...(values) == 0 ? text : engine::Format(text, values...);
}
