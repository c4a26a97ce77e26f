/*
 * Events from the player and machine managers fill two queues, and one routine empties them, a
 * toast at a time, when no toast is up, the heroine is silent and the popups are settled. Popups
 * come first: OnLateFrame hides a toast as soon as one is open and puts it back in its queue if it
 * was unread. For that, shownTask_ and shownWorld_ remember what was last put on screen.
 */
#include "ui/badges/toast_task_progress_controller.h"

#include "foundation/boot/initialization_manager.h"
#include "foundation/player/player_manager.h"
#include "progression/catalogs/daily_task_manager.h"
#include "progression/machines/machine_manager.h"
#include "progression/tutorial/tumblett_talk_controller.h"
#include "screens/toasts/floating_notify_tasks_behaviour.h"
#include "screens/toasts/floating_notify_worlds_behaviour.h"
#include "ui/effects/dismiss_animation_behaviour.h"
#include "ui/popups/popup_manager.h"
#include "ui/util/util.h"
#include "ui/widgets/swipe_detector_controller.h"

namespace {

// The routine polls, because this class listens to no event for the end of a toast, a popup or the
// heroine's talk.
constexpr double kSecondsBetweenLooks = 0.1;

}  // namespace

void ToastTaskProgressController::OnStart() {
    InitializationManager::WhenReady(*this, [this] { Listen(); });
}

void ToastTaskProgressController::Listen() {
    using Self = ToastTaskProgressController;
    PlayerManager::Instance()->OnCompletedDailyTask.Subscribe(*this, &Self::_ShowFloatingTasksNotify);
    PlayerManager::Instance()->OnDailyTaskIncreased.Subscribe(*this, &Self::_ShowFloatingTasksNotify);
    MachineManager::Instance()->OnMachineUnlockProgress.Subscribe(*this, &Self::_ShowFloatingWorldsNotify);
    for (const Node* toast : {&floatingNotifyTasksBehaviour->GetNode(), &floatingNotifyWorldsBehaviour->GetNode()}) {
        // A toast without a swipe detector is skipped; a swipe on either one puts both away.
        if (const auto swipes = toast->Get<SwipeDetectorController>())
            swipes->OnSwipeEvent.Subscribe(*this, &Self::DismissToast);
    }
    if (debugObjects) debugObjects->SetActive(false);
}

// A popup may open in the moment between two others, or just as a toast comes in; the toast then waits for it.
void ToastTaskProgressController::OnLateFrame() {
    if (PopupManager::Instance()->GetOpenPopupsAmount() > 0) PutAwayUnderPopups();
}

// Runs on each frame while a popup is open, so it must bear repeating: once a toast is hidden and
// its memory reset, later calls queue nothing twice.
void ToastTaskProgressController::PutAwayUnderPopups() {
    const auto putAway = [](FloatingNotifyBehaviour& toast) {
        if (!toast.GetNode().IsActive()) return false;
        const auto dismissal = toast.GetNode().Get<DismissAnimationBehaviour>();
        // A toast already sliding out counts as read and is not queued again; one with no
        // dismissal animation counts as unread.
        const bool unread = !dismissal || !dismissal->IsSliding();
        toast.GetNode().SetActive(false);
        return unread;
    };
    // Goes to the front, so the interrupted toast returns before those that came after it. A
    // swiped toast may still be remembered, but its node is inactive, so putAway returns false and
    // it is not queued.
    if (putAway(*floatingNotifyTasksBehaviour) && shownTask_) tasksToShow.push_front(*shownTask_);
    if (putAway(*floatingNotifyWorldsBehaviour) && shownWorld_) machinesProgressToShow.push_front(*shownWorld_);
    shownTask_.reset();
    shownWorld_.reset();
    // The routine ends when it has shown the last entry, so a toast put back may need a new one.
    if (!tasksToShow.empty() || !machinesProgressToShow.empty()) StartShowing();
}

void ToastTaskProgressController::OnDisable() {
    StopAllRoutines();
    // Either manager may be gone by the time this node is disabled.
    if (const auto player = PlayerManager::Instance()) {
        player->OnCompletedDailyTask.Unsubscribe(*this);
        player->OnDailyTaskIncreased.Unsubscribe(*this);
    }
    if (const auto machines = MachineManager::Instance()) machines->OnMachineUnlockProgress.Unsubscribe(*this);
}

void ToastTaskProgressController::_ShowFloatingTasksNotify(const std::string& taskId) {
    // Progress made during the tutorial is dropped, not kept for later.
    if (!PlayerManager::Instance()->IsTutorialDone()) return;
    tasksToShow.push_back(taskId);
    StartShowing();
}

void ToastTaskProgressController::_ShowFloatingWorldsNotify(const std::string& machineId, int ownedToys,
                                                            int totalNeededToys) {
    PlayerManager& player = *PlayerManager::Instance();
    if (!player.IsTutorialDone() || player.IsMachineUnlocked(machineId)) return;
    machinesProgressToShow.push_back({machineId, ownedToys, totalNeededToys});
    StartShowing();
}

void ToastTaskProgressController::DismissToast() {
    floatingNotifyTasksBehaviour->GetNode().SetActive(false);
    floatingNotifyWorldsBehaviour->GetNode().SetActive(false);
}

bool ToastTaskProgressController::IsToastShowing() const {
    return floatingNotifyTasksBehaviour->GetNode().IsActive() || floatingNotifyWorldsBehaviour->GetNode().IsActive();
}

void ToastTaskProgressController::StartShowing() {
    // One routine serves both queues; entries added while it runs are picked up by its loop.
    if (!showing_.IsRunning()) showing_ = StartRoutine(ShowQueued());
}

Routine ToastTaskProgressController::ShowQueued() {
    while (!tasksToShow.empty() || !machinesProgressToShow.empty()) {
        // The wait stands before the checks so that each pass, a skipped one too, gives up
        // control; otherwise a blocked queue would loop forever within one frame.
        co_await Seconds(kSecondsBetweenLooks);
        if (IsToastShowing()) continue;
        const auto heroine = Util::GetTumblettSpeakObject();
        // With no heroine in the scene, nobody is talking.
        if (!heroine || !heroine->isTumblettTalking) ShowNext();
    }
}

// Task toasts go first. Neither kind lies over a popup, so a tap on a toast never leaves one behind, nor comes up
// between two popups of a chain only to be sent away by the next.
void ToastTaskProgressController::ShowNext() {
    // Returns before anything is popped, so the entry waits for the next look.
    if (!PopupManager::Instance()->IsSettled()) return;
    if (!tasksToShow.empty()) {
        // A copy, as pop_front destroys the string in the queue.
        const std::string taskId = tasksToShow.front();
        tasksToShow.pop_front();
        // The id is already off the queue, so a task with nothing to tell cannot block those
        // behind it; the next entry gets its turn 0.1 seconds later.
        const Task* task = DailyTaskManager::Instance()->GetTaskById(taskId);
        // Claimed since its toast came, as from the tasks opened over it: it has nothing left to tell.
        if (!task || PlayerManager::Instance()->IsTaskClaimed(taskId)) return;
        shownTask_ = taskId;
        floatingNotifyTasksBehaviour->GetNode().SetActive(true);
        floatingNotifyTasksBehaviour->Init(*task);
    } else {
        const WorldProgress progress = machinesProgressToShow.front();
        shownWorld_ = progress;
        machinesProgressToShow.pop_front();
        floatingNotifyWorldsBehaviour->Init(progress.machineId, progress.ownedToys, progress.totalNeededToys);
        floatingNotifyWorldsBehaviour->GetNode().SetActive(true);
    }
}
