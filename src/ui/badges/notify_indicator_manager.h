#pragma once

#include <map>
#include <string>

#include "engine/prelude.h"
#include "foundation/singleton.h"
#include "ui/badges/notify_buttons.h"

// Keeps an icon on the main screen for each raised badge that the data model has one for.
class NotifyIndicatorManager : public Singleton<NotifyIndicatorManager> {
public:
    void Init(Node& grid);
    void Notify(NotifyButtons button);
    void Remove(std::string_view id);
    bool IsReady() const { return ready; }
    void Debug() { Notify(NotifyButtons::CHECKLIST); }

private:
    std::map<std::string, std::string, std::less<>> IndicatorIconsAvailable;  // The template's path by id.
    std::map<std::string, Ref<Node>, std::less<>> IndicatorIconsAvailableGO;
    Ref<Node> container;
    bool ready = false;
};

// Hands the scene's grid to the manager.
class NotifyIndicatorController : public Component {
public:
    Ref<Node> Grid;

    void OnStart() override;
};

// Takes the daily tasks' icon off the grid whenever its own node is shown.
class HideTaskNotification : public Component {
public:
    void OnEnable() override;
};
