#pragma once

#include <string>

#include "engine/prelude.h"
#include "foundation/data/rows/tasks.h"

class BlinkingColorBehaviour;
class PopupDailyTaskController;

// One daily task: in progress, then completed and calling for attention, then claimed.
class TaskController : public Component {
public:
    void Init(const std::string& taskId, const Task& assigned, PopupDailyTaskController& popup);
    void SetTexts();
    void Refresh();
    void ActivateTaskCompletedAnimator(bool activate);
    void ClaimReward();
    void TaskCompleted(const std::string& taskId);

    Ref<Label> title;
    Ref<Label> description;
    Ref<Label> amount;
    Ref<Image> amountOfTaskCompleted;  // The fill of the progress bar.
    Ref<Node> unlockingBarGO;
    Ref<Node> taskCompletedGO;
    Ref<Node> claim;
    Ref<Image> iconTransform;
    // Optional.
    Ref<Animator> taskCompletedAnimator;
    Ref<BlinkingColorBehaviour> blinkingColorBehaviour;

private:
    Ref<PopupDailyTaskController> pdtc;
    std::string descriptionKey;  // The task's id.
    Task task;
    const TaskTypeConfig* taskConfig = nullptr;
};
