/*
 * Builds the language list from the data rows once boot is done, and lets each entry apply its own
 * language. A tap goes from SetLang to the settings popup, which stores and applies the choice,
 * and then the list closes. Entries are not told of a change: each finds out whether it is the
 * chosen one by comparing the stored preference with its row.
 */
#include "ui/settings/popup_languages_controller.h"

#include "engine/core/strings.h"
#include "foundation/boot/initialization_manager.h"
#include "foundation/data/dao.h"
#include "platform/preferences.h"
#include "services/localization/localization_manager.h"
#include "services/localization/localize_me.h"
#include "ui/helpers/asset_helper.h"
#include "ui/popups/popup_base_controller.h"
#include "ui/popups/popup_manager.h"
#include "ui/settings/popup_settings.h"

void LanguageComponent::Init(const Languages& lang) {
    // Refresh and SetLang read this copy later, long after Init has returned.
    langConfig = lang;
    GetNode().SetName(lang.localization);
    AssetHelper::InstantiateAsset(lang.flagPath, *flagContainer);
    LocalizeMe::Bind(langName->GetNode(), lang.localization_key);
    Refresh();
}

void LanguageComponent::Refresh() {
    SelectedLang->SetActive(platform::Prefs().GetString(LocalizationManager::kLanguageKey) == langConfig.localization);
}

void LanguageComponent::SetLang() {
    platform::Prefs().DeleteKey("NoText");
    engine::log::Info("{}", langConfig.localization);
    // Not forced, so a tap on the language in use applies nothing, yet the list still closes.
    if (const auto settings = PopupManager::Find<PopupSettings>("PopupSettings"))
        settings->OnLanguageSelected(langConfig, false);
    if (const auto list = PopupManager::Find("PopupLanguages")) list->HidePopup();
}

void PopupLanguagesController::OnStart() {
    InitializationManager::WhenReady(*this, [this] { InitLanguages(DAO::Data().Parameters.Languages); });
}

void PopupLanguagesController::InitLanguages(const std::vector<Languages>& languages) {
    for (const Languages& language : languages) {
        // The column is text: "TRUE" passes, while any other word or an empty cell leaves the
        // language out.
        if (engine::EqualsIgnoringCase(language.available, "true"))
            languagePopup.Instantiate<LanguageComponent>(*languageContainer)->Init(language);
    }
}

void PopupLanguagesController::ToggleVisibility() {
    PopupBaseController::ToggleVisibility();
    // The mark is brought up to date on this path only; a plain ShowPopup does not refresh the
    // entries.
    for (const auto& entry : languageContainer->GetAllInChildren<LanguageComponent>()) entry->Refresh();
}
