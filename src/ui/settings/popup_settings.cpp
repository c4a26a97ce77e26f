/*
 * Fills the settings popup from the stored preferences once boot is done, then passes each change
 * on to both the preference and the service that acts on it. The three switches share BindSwitch,
 * which shows the stored state before it listens for changes. Language choices, whether from
 * start-up or from the language list, end in the overload that takes a row. Filter choices go
 * through SetFilter to the screen effect.
 */
#include "ui/settings/popup_settings.h"

#include "foundation/boot/initialization_manager.h"
#include "foundation/data/dao.h"
#include "foundation/player/player_switches.h"
#include "foundation/utils/utils.h"
#include "platform/http.h"
#include "platform/preferences.h"
#include "services/audio/audio_manager.h"
#include "services/localization/localization_manager.h"
#include "services/localization/localize_me.h"
#include "services/notifications/notification_manager.h"
#include "services/startup/version_to_text.h"
#include "ui/effects/activation_behaviours.h"
#include "ui/helpers/asset_helper.h"
#include "ui/links/minor_gate.h"
#include "ui/popups/toggle_popup.h"
#include "ui/settings/custom_image_effect.h"
#include "ui/settings/support_mail.h"

void PopupSettings::OnStart() {
    InitializationManager::WhenReady(*this, [this] { ShowStoredSettings(); });
}

void PopupSettings::ShowStoredSettings() {
    supportEmailText->SetText(SupportAddress());
    BindSwitch(*musicToggle, musicWords, player_switches::kMusic, &PopupSettings::ChangeMusic);
    BindSwitch(*sfxToggle, sfxWords, player_switches::kEffects, &PopupSettings::ChangeSfx);
    BindSwitch(*localNotificationToggle, notificationWords, player_switches::kNotifications,
               &PopupSettings::ChangeLocalNotification);
    LocalizeMe::Bind(gameVersion->GetNode(), "popup_settings_game_version",
                     {Fen7Version::version() + " - " + Utils::GetPlatformName()});
    // Forced, because this language is already the current one, and an unforced call would return
    // before filling in the flag and the name.
    OnLanguageSelected(LocalizationManager::Instance()->GetCurrentLanguage(), true);
    SetFilterImg(platform::Prefs().GetInt(CustomImageEffect::kFilterKey));
}

void PopupSettings::BindSwitch(Toggle& toggle, const Ref<ToggleTextAnimator>& words, const char* key,
                               void (PopupSettings::*change)(bool)) {
    // Set silently and before subscribing, so that showing the stored state does not run `change`,
    // which for notifications would ask for permission.
    toggle.SetOnWithoutNotify(player_switches::IsOn(key));
    toggle.onValueChanged.Subscribe(*this, change);
    if (!words) return;
    // Toggle only flips the words, so they are flipped just when they differ from the switch. The
    // reference is captured by copy because the subscription outlives this call.
    const auto follow = [words](bool on) {
        if (words->toggle != on) words->Toggle();
    };
    // Called once by hand, since the silent set above sent no event to follow.
    follow(toggle.IsOn());
    toggle.onValueChanged.Subscribe(*words, follow);
}

void PopupSettings::ChangeMusic(bool on) {
    player_switches::Set(player_switches::kMusic, on);
    AudioManager::Instance()->ToggleMusic(on);
}

void PopupSettings::ChangeSfx(bool on) {
    player_switches::Set(player_switches::kEffects, on);
    AudioManager::Instance()->ToggleSfx(on);
}

void PopupSettings::ChangeLocalNotification(bool on) {
    // The switch is stored without looking at the result of the request, so it records what the
    // player chose, not whether permission was given.
    if (on) StartRoutine(NotificationManager::RequestPermissionToSendNotifications());
    player_switches::Set(player_switches::kNotifications, on);
}

void PopupSettings::OnLanguageSelected(const Languages& lang, bool forced) {
    LocalizationManager& texts = *LocalizationManager::Instance();
    // Compares names, not rows; the early return also spares the preference write and the
    // rebuilding of the flag.
    if (!forced && lang.localization == texts.GetCurrentLanguage()) return;
    texts.ChangeLanguage(lang.localization);
    platform::Prefs().SetString(LocalizationManager::kLanguageKey, lang.localization);
    platform::Prefs().Flush();
    // The old flag goes first, or each change of language would add another one beside it.
    flag->DestroyChildren();
    AssetHelper::InstantiateAsset(lang.flagPath, *flag);
    LocalizeMe::Bind(langName->GetNode(), lang.localization_key);
}

void PopupSettings::OnLanguageSelected(const std::string& language, bool forced) {
    // Finds the row by its `localization` value, the same name that is stored as the preference.
    if (const Languages* row = FindRow(DAO::Data().Parameters.Languages, &Languages::localization, language))
        OnLanguageSelected(*row, forced);
}

void PopupSettings::OpenLanguagePopup() {
    TogglePopup("PopupLanguages");
}

void PopupSettings::SetFilter(int value) {
    // Stored first, because CheckFilter takes no argument and reads the choice back from the
    // preferences.
    platform::Prefs().SetInt(CustomImageEffect::kFilterKey, value);
    SetFilterImg(value);
    CustomImageEffect::CheckFilter();
}

void PopupSettings::SetFilterImg(int value) {
    // With three filters and a value of 1, the second turns white and the others get
    // filterDisabled; a value that matches no index dims them all.
    for (int i = 0; i < std::ssize(filters); ++i) filters[i]->color = i == value ? Color::White() : filterDisabled;
}

void PopupSettings::SendSupportEmail() {
    // A mail draft also leads out of the game, so a minor is asked first.
    OpenLinkThroughMinorGate(SupportMailLink());
}

std::string PopupSettings::EscapeURL(std::string_view text) {
    return platform::EscapeUrl(text);
}
