/*
 * Sets a target of 30 frames a second and ties a toggle to the quality level; a change is applied
 * at once and stored for later boots.
 */
#include "ui/settings/set_quality_settings.h"

#include "engine/runtime.h"
#include "foundation/boot/initialization_manager.h"
#include "platform/preferences.h"

namespace {

constexpr const char* kQualityKey = "GraphicsQuality";  // Applied again at each boot.
constexpr int kLow = 0;
constexpr int kHigh = 1;
constexpr int kFramesPerSecond = 30;

}  // namespace

void SetQualitySettings::OnStart() {
    engine::TheApplication().targetFrameRate = kFramesPerSecond;
    // The frame rate needs no wait, but the toggle does: the stored level is applied during boot,
    // and an earlier look could show the wrong state.
    InitializationManager::WhenReady(
        *this, [this] { toggleObject->SetOnWithoutNotify(engine::TheApplication().qualityLevel == kHigh); });
}

void SetQualitySettings::OnToggleQuality() {
    const int level = toggleObject->IsOn() ? kHigh : kLow;
    engine::TheApplication().qualityLevel = level;
    platform::Prefs().SetInt(kQualityKey, level);
}
