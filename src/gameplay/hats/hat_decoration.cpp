/*
 * Supplies the feedback that hat parts share: a scale shake, the popup check and sound playback.
 */
#include "gameplay/hats/hat_decoration.h"

#include "gameplay/views/feedback.h"
#include "ui/popups/popup_manager.h"

void HatDecoration::ShakeSkale() {
    constexpr float kSeconds = 0.15f;
    constexpr float kStrength = 0.5f;
    feedback::Shake(GetNode(), kSeconds, kStrength);
}

bool IsAnyPopupOpen() {
    const Ref<PopupManager> popups = PopupManager::Instance();
    return popups && popups->GetOpenPopupsAmount() > 0;
}

SfxChannel PlayHatSfx(const std::string& name, bool loop) {
    const Ref<AudioManager> audio = AudioManager::Instance();
    // Without an audio manager or a name the caller gets a default channel, so it can store the
    // result unchecked.
    return audio && !name.empty() ? audio->PlayUniqueSfx(name, 1, loop) : SfxChannel{};
}
