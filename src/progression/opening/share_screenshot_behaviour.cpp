/*
 * Captures the screen as a sprite and passes it on with a localized text and shareUrl. A tap
 * during a running share is ignored. It also sets the application's target frame rate to 30 at
 * start.
 */
#include "progression/opening/share_screenshot_behaviour.h"

#include "engine/render/renderer.h"
#include "engine/runtime.h"
#include "foundation/boot/initialization_manager.h"
#include "services/localization/localization_manager.h"
#include "ui/links/share_manager.h"

void ShareScreenshotBehaviour::OnStart() {
    constexpr int kFramesPerSecond = 30;
    engine::TheApplication().targetFrameRate = kFramesPerSecond;
    InitializationManager::WhenReady(*this, [this] { screenShotButton->SetActive(false); });
}

void ShareScreenshotBehaviour::OnShareButtonTap() {
    if (!sharing.IsRunning()) sharing = StartRoutine(Share());
}

Routine ShareScreenshotBehaviour::Share() {
    screenShotButton->SetActive(false);
    photobombOverlay->SetActive(true);
    // The button and overlay changes reach the picture only once this frame has been drawn, so the
    // capture waits for its end.
    co_await EndOfFrame();
    const Sprite picture = Sprite::Of(engine::CaptureScreen());
    photobombOverlay->SetActive(false);
    ShareManager::Instance()->Share(Localize("share_text_general"), shareUrl, picture);
}
