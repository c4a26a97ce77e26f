/*
 * Fills the main scene's grid with an icon for each raised flag that has a row in the data. The
 * controller hands over the grid once initialization is ready; after that, events add icons and
 * NotificationButtonManager calls Remove directly.
 */
#include "ui/badges/notify_indicator_manager.h"

#include "engine/scene/scenes.h"
#include "foundation/boot/initialization_manager.h"
#include "foundation/data/dao.h"
#include "ui/badges/notification_button_manager.h"

void NotifyIndicatorManager::Init(Node& grid) {
    container = grid;
    IndicatorIconsAvailable.clear();
    for (const IndicatorIcons& row : DAO::Data().MainScene.IndicatorIcons) {
        // The first row with an id is kept; a duplicate is only logged.
        if (!IndicatorIconsAvailable.emplace(row.id, row.prefab).second)
            engine::log::Error("Two indicator icons have the id {}", row.id);
    }
    NotificationButtonManager& badges = *NotificationButtonManager::Instance();
    // Init runs again with each new grid, and dropping the earlier subscription keeps one handler.
    badges.OnNotifyButton.Unsubscribe(*this);
    badges.OnNotifyButton.Subscribe(*this, &NotifyIndicatorManager::Notify);
    ready = true;

    // Flags outlive a scene, and some are raised before its grid is ready.
    for (const NotifyButtons button : badges.Raised()) Notify(button);
}

void NotifyIndicatorManager::Notify(NotifyButtons button) {
    const auto row = IndicatorIconsAvailable.find(NameOf(button));
    // Without a grid no icon is made, but the flag stays raised, so the replay in Init makes it
    // later.
    if (row == IndicatorIconsAvailable.end() || !container) return;
    Ref<Node>& icon = IndicatorIconsAvailableGO[row->first];
    // An icon that is gone or going is replaced and a living one reused, so raising a badge twice
    // leaves one icon.
    if (!icon || icon->IsBeingDestroyed()) icon = Template(row->second).Instantiate(*container);
    if (icon) icon->SetActive(true);
}

void NotifyIndicatorManager::Remove(std::string_view id) {
    const auto entry = IndicatorIconsAvailableGO.find(id);
    if (entry == IndicatorIconsAvailableGO.end()) return;
    if (entry->second) entry->second->Destroy();
    entry->second = nullptr;
}

void NotifyIndicatorController::OnStart() {
    InitializationManager::WhenReady(*this, [this] { NotifyIndicatorManager::Instance()->Init(*Grid); });
}

void HideTaskNotification::OnEnable() {
    // Only the node goes; no flag is cleared here.
    const Ref<Node> indicator = engine::scenes::Find("DailyTaskIndicator");
    engine::log::Info("Is a task indicator{}", indicator ? "True" : "False");
    if (indicator) indicator->Destroy();
}
