#pragma once

#include "framework/navigation/popup_navigation_controller.h"
#include "framework/time/n_time_manager.h"

namespace OrvelFramework::Cheats {
class CheatsManager;
}

namespace Brasswick::OrvelFramework {

// The framework's root, kept across scene loads. It writes unsaved variables whenever the application may be ended.
class Orvel : public Component {
public:
    static Ref<Orvel> Instance();
    static bool Initialized();

    // A template only so that the root need not know the cheat tools; callers include their manager's header.
    template <class Manager = ::OrvelFramework::Cheats::CheatsManager>
    Ref<Manager> CheatsManager() const {
        return cheatsManager.As<Manager>();
    }
    Ref<Brasswick::TimeManager::NTimeManager> TimeManager() const { return timeManager; }
    Ref<CentrilizedManager::PopupNavigationController> PopUp() const { return popUpManager; }

    void InitManagers();

    void OnCreate() override;
    void OnStart() override;
    void OnAppPause(bool paused) override;
    void OnAppFocus(bool focused) override;
    void OnAppQuit() override;

    Ref<CentrilizedManager::OrvelToolManager> cheatsManager;
    Ref<Brasswick::TimeManager::NTimeManager> timeManager;
    Ref<CentrilizedManager::PopupNavigationController> popUpManager;

private:
    bool initialized_ = false;
};

}  // namespace Brasswick::OrvelFramework
