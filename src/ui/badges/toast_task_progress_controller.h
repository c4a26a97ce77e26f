#pragma once

#include <deque>
#include <optional>
#include <string>

#include "engine/prelude.h"

class FloatingNotifyTasksBehaviour;
class FloatingNotifyWorldsBehaviour;

// Queues the toasts for daily tasks and for progress towards the next world, and shows them one at a time.
class ToastTaskProgressController : public Component {
public:
    Ref<FloatingNotifyTasksBehaviour> floatingNotifyTasksBehaviour;
    Ref<FloatingNotifyWorldsBehaviour> floatingNotifyWorldsBehaviour;
    Ref<Node> debugObjects;  // Optional.

    void _ShowFloatingTasksNotify(const std::string& taskId);
    void _ShowFloatingWorldsNotify(const std::string& machineId, int ownedToys, int totalNeededToys);
    // Takes both toasts off the screen at once.
    void DismissToast();
    bool IsToastShowing() const;
    void DebugShowWorldsToast() {}

    void OnStart() override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    struct WorldProgress {
        std::string machineId;
        int ownedToys;
        int totalNeededToys;
    };

    void Listen();
    void StartShowing();
    Routine ShowQueued();
    void ShowNext();
    void PutAwayUnderPopups();

    std::deque<std::string> tasksToShow;
    std::deque<WorldProgress> machinesProgressToShow;
    RoutineHandle showing_;
    // What the toast on screen shows, to be shown again when a popup has sent it away unread.
    std::optional<std::string> shownTask_;
    std::optional<WorldProgress> shownWorld_;
};
