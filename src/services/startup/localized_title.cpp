/*
 * Shows the title sprite for the player's language, found by the position of the language's name
 * in a fixed list.
 */
#include "services/startup/localized_title.h"

#include <array>

#include "platform/device_facts.h"
#include "platform/preferences.h"
#include "services/localization/localization_manager.h"

void LocalizedTitle::DrawTittle() {
    static constexpr std::array languagesITT{
        "English", "Spanish", "French", "Portuguese", "Russian", "ChineseSimplified", "ChineseTraditional", "Japanese",
        "German",  "Italian", "Korean", "Thai",       "Malay"};

    const std::string language =
        platform::Prefs().GetString(LocalizationManager::kLanguageKey, platform::Facts().language);
    std::size_t index = std::find(languagesITT.begin(), languagesITT.end(), language) - languagesITT.begin();
    // A name that isn't listed gives 13, the list's size, and falls back to the first sprite. So
    // does Korean, at 10, when Tittles holds only 10.
    if (index >= std::min(languagesITT.size(), Tittles.size())) index = 0;
    picture->sprite = Tittles.empty() ? Sprite() : Tittles[index];
    picture->SetEnabled(static_cast<bool>(picture->sprite));
}
