/*
 * Ties a label to a text key and sets its text again whenever the language changes. A key given
 * through Bind or UpdateLocalizationKey is applied immediately, while one set beforehand waits
 * until initialization is done and shows as the raw key until then.
 */
#include "services/localization/localize_me.h"

#include "engine/widgets/label.h"
#include "foundation/boot/initialization_manager.h"
#include "foundation/utils/utils.h"
#include "services/localization/localization_manager.h"

void LocalizeMe::Bind(engine::Node& node, TextKey key, engine::FormatArgs values) {
    Utils::AddUniqueComponent<LocalizeMe>(node)->UpdateLocalizationKey(key, std::move(values));
}

std::string LocalizeMe::UpdateLocalizationKey(TextKey key, engine::FormatArgs values) {
    // The spell that once unlocked hats has become the gacha.
    textToLocalize = key == "HAT_UNLOCK_SPELL" ? "HAT_UNLOCK_GACHA" : std::string(key);
    valuesToFormat = std::move(values);
    DoReplace();
    const auto label = GetNode().Get<engine::Label>();
    return label ? label->Text() : textToLocalize;
}

void LocalizeMe::DoReplace() {
    const auto label = GetNode().Get<engine::Label>();
    if (!label || textToLocalize.empty()) return;
    const std::string text = Localize(textToLocalize);
    // With no values the text skips formatting, so any slots in it stay visible as written.
    label->SetText(valuesToFormat.empty() ? text : engine::FormatList(text, valuesToFormat));
    translated_ = true;
}

void LocalizeMe::OnCreate() {
    const auto label = GetNode().Get<engine::Label>();
    // If the key was already translated before creation, writing the raw key here would overwrite
    // the finished text.
    if (label && !textToLocalize.empty() && !translated_) label->SetText(textToLocalize);
}

// Not at the start: that comes a frame late, and only once, while the wait ends with every deactivation.
void LocalizeMe::OnEnable() {
    InitializationManager::WhenReady(*this, [this] {
        // Each enabling may bring another call, but only the first subscribes. A second
        // subscription would replace the text twice at every change of language.
        if (std::exchange(subscribed_, true)) return;
        DoReplace();
        LocalizationManager::Instance()->OnLanguageChange.Subscribe(*this, &LocalizeMe::DoReplace);
    });
}
