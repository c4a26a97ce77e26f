/*
 * Shows the notice in the layout that fits the screen, landscape when it is wider than high and
 * otherwise portrait, and records its acceptance.
 */
#include "services/privacy/gdpr_pop_up.h"

#include "engine/render/screen.h"
#include "platform/preferences.h"
#include "services/privacy/ccpa.h"

void GDPRPopUp::SetGDPRStatus(bool value) {
    const Vec2 screen = engine::screen::Pixels();
    (screen.x > screen.y ? GDPRChildLandscape : GDPRChildPortrait)->SetActive(value);
}

void GDPRPopUp::AcceptAndKill() {
    platform::Prefs().SetInt(CCPA::kNoticeShownKey, 1);
    // Both are hidden, since the screen may have turned after one was shown.
    GDPRChildPortrait->SetActive(false);
    GDPRChildLandscape->SetActive(false);
}
