#include "app/game.h"

#include "engine/scene/resources.h"
#include "foundation/boot/managers.h"
#include "foundation/save/save_file.h"
#include "platform/preferences.h"
#include "scenes/catalog.h"
#include "scenes/cross_promo/cross_promo_templates.h"
#include "scenes/device/device_sheets.h"
#include "scenes/framework/framework_objects.h"
#include "services/privacy/ccpa.h"
#include "ui/popups/popup_manager.h"

namespace {

// Managers sit on persistent nodes and are made once a run, so they outlive a reload of the first scene.
void CreatePersistentObjects() {
    DisableAnalyticsOnStartup();
    CreateDeviceSheets();  // First, so that it hears the back key before anything that it covers.
    CreateFrameworkObjects();
    CreateManagers();
    PopupManager::Instance();
    CreateCrossPromo();
}

}  // namespace

Game::Game(const platform::DesktopOptions& device, std::uint64_t seed)
    : device_(platform::MakeDesktopDevice(device)), runtime_(seed) {
    SaveFile::RequireSettings();
    runtime_.onSuspended.Subscribe(lifetime_, [] { platform::Prefs().Flush(); });
    engine::TheApplication().beforeFirstScene.Subscribe(lifetime_, CreatePersistentObjects);
    RegisterCatalog();
}

void Game::Start() {
    runtime_.Start();
}

void Game::Frame(double realSeconds) {
    engine::Guarded(nullptr, [this] { device_->Poll(); });
    runtime_.Frame(realSeconds);
}

void Game::Sleep(double realSeconds) {
    runtime_.Sleep(realSeconds);
    platform::Prefs().Flush();  // No frame will, and a change of focus still reaches the game.
}

std::vector<std::string> SettingsFiles(const std::string& overrides) {
    std::vector files{engine::resources::Folder() + "/settings.json"};
    if (!overrides.empty()) files.push_back(overrides);
    return files;
}
