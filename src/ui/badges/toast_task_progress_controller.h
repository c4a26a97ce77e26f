#pragma once

#include <deque>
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
    bool IsToastShowing() const { return showingAToast; }
    void DebugShowWorldsToast() {}

    void OnStart() override { StartRoutine(ListenWhenReady()); }
    void OnDisable() override;

private:
    struct WorldProgress {
        std::string machineId;
        int ownedToys;
        int totalNeededToys;
    };

    Routine ListenWhenReady();
    Routine ShowTaskToasts();
    Routine ShowWorldToasts();
    bool IsScreenFree() const;
    Routine HoldWhileShown(Ref<Node> toast);

    std::deque<std::string> tasksToShow;
    std::deque<WorldProgress> machinesProgressToShow;
    RoutineHandle taskToasts_;
    RoutineHandle worldToasts_;
    bool showingAToast = false;
};
