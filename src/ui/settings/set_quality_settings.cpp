#include "ui/settings/set_quality_settings.h"

#include "engine/runtime.h"
#include "platform/preferences.h"

namespace {

constexpr const char* kQualityKey = "GraphicsQuality";
constexpr int kLow = 0;
constexpr int kHigh = 1;
constexpr int kFramesPerSecond = 30;

}  // namespace

void SetQualitySettings::OnStart() {
    engine::Application& application = engine::TheApplication();
    application.targetFrameRate = kFramesPerSecond;
    application.qualityLevel = platform::Prefs().GetInt(kQualityKey, kHigh);
    toggleObject->SetOnWithoutNotify(application.qualityLevel == kHigh);
}

void SetQualitySettings::OnToggleQuality() {
    const int level = toggleObject->IsOn() ? kHigh : kLow;
    engine::TheApplication().qualityLevel = level;
    platform::Prefs().SetInt(kQualityKey, level);
}
