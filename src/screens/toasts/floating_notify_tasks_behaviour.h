#pragma once

#include "screens/toasts/floating_notify_behaviour.h"

class NotifyController;
struct Task;

// The toast that tells how far a daily task has come. A tap opens the daily tasks.
class FloatingNotifyTasksBehaviour : public FloatingNotifyBehaviour {
public:
    void Init(const Task& task);
    void GoToDailyTasks();

    Ref<Label> taskName;
    Ref<Node> checkGO;
    Ref<NotifyController> notifyController;  // Optional.
};
