#pragma once

#include <string>
#include <vector>

#include "engine/prelude.h"
#include "ui/popups/popup_base_controller.h"

struct Languages;
class ToggleTextAnimator;

// The settings. It owns their preference keys, which the audio, the texts and the notifications read.
class PopupSettings : public PopupBaseController {
public:
    Ref<Toggle> musicToggle;
    Ref<Toggle> sfxToggle;
    Ref<Toggle> localNotificationToggle;
    // Optional: the words beside each switch, kept to what it shows.
    Ref<ToggleTextAnimator> musicWords, sfxWords, notificationWords;
    Ref<Label> gameVersion;
    Ref<Node> flag;
    Ref<Label> langName;
    Ref<Label> supportEmailText;
    std::vector<Ref<Image>> filters;
    Color filterDisabled;

    void ChangeMusic(bool on);
    void ChangeSfx(bool on);
    void ChangeLocalNotification(bool on);
    // Unless `forced`, the language in use is not applied again. An unknown name is ignored.
    void OnLanguageSelected(const Languages& lang, bool forced);
    void OnLanguageSelected(const std::string& language, bool forced);
    void OpenLanguagePopup();
    void SetFilter(int value);
    void SetFilterImg(int value);
    void SendSupportEmail();
    static std::string EscapeURL(std::string_view text);

    void OnStart() override;

private:
    void ShowStoredSettings();
    void BindSwitch(Toggle& toggle, const Ref<ToggleTextAnimator>& words, const char* key,
                    void (PopupSettings::*change)(bool));
};
