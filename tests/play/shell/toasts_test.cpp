/*
 * Checks when the world and task toasts may appear, by raising progress through the managers and
 * looking for the toast nodes as time passes. Toasts queue: they wait while a popup is open or the
 * heroine is speaking, then come one after another. A toast ends by itself, by a swipe or by a
 * tap, and a finished task also raises the checklist badge. The last test uses the egg fixture to
 * watch the queue among popups that follow each other.
 */
#include "engine/scene/scenes.h"
#include "progression/machines/machine_manager.h"
#include "support/egg_test.h"
#include "support/play_test.h"
#include "ui/badges/notification_button_manager.h"
#include "ui/effects/dismiss_animation_behaviour.h"
#include "ui/popups/toggle_popup.h"
#include "ui/util/util.h"

namespace {

using testing::Contains;

class ToastsTest : public PlayTest {
protected:
    void SetUp() override { StartWith(Profile().TutorialDone()); }

    static bool Shows(const char* toast) { return static_cast<bool>(engine::scenes::Find(toast)); }
    // Raises the manager's event directly, so the toast sees these numbers without any toys being
    // granted.
    static void AnnounceProgress(const char* world, int toys, int needed) {
        MachineManager::Instance()->OnMachineUnlockProgress.Raise(world, toys, needed);
    }
    // Picks an assigned task that one step cannot finish, leaving out the one that counts other
    // completed tasks, since its progress comes from elsewhere. It throws when there is none, so a
    // test stops there and does not go on with an unfit task.
    static const Task& TaskOfSeveralSteps() {
        for (const auto& [id, task] : PlayerManager::Instance()->GetDailyTasksAssigned()) {
            if (task.taskAmount > 1 && task.taskType != "COMPLETED_TASK") return task;
        }
        throw std::runtime_error("Every task of today takes one step");
    }
};

TEST_F(ToastsTest, WorldToastsWaitForPopupsAndThenShowOneAfterAnother) {
    TogglePopup("PopupMenu");
    AnnounceProgress("MACHINE_0002", 20, 40);
    AnnounceProgress("MACHINE_0003", 20, 90);
    Step(1);
    // A full second is long enough for a toast to come up if the open menu did not hold it back.
    EXPECT_FALSE(Shows("WorldToast"));

    Back();
    EXPECT_THAT(VisibleTexts(), Contains("20 / 40"));
    // The first toast must have made way for the second within these 3 seconds, and 3 more must
    // leave none.
    Step(3);
    EXPECT_THAT(VisibleTexts(), Contains("20 / 90"));
    Step(3);
    EXPECT_FALSE(Shows("WorldToast"));

    // The queue has run empty by now, and fresh news must still set it going again.
    AnnounceProgress("MACHINE_0002", 30, 40);
    Step(0.5);
    EXPECT_THAT(VisibleTexts(), Contains("30 / 40"));
}

TEST_F(ToastsTest, AWorldThatWasBoughtGetsNoToast) {
    // Marked as unlocked before the news arrives, so the progress no longer matters.
    PlayerManager::Instance()->MarkUnlockedMachine("MACHINE_0002");
    AnnounceProgress("MACHINE_0002", 20, 40);
    Step(0.5);
    EXPECT_FALSE(Shows("WorldToast"));
}

TEST_F(ToastsTest, ATaskToastLetsTheHeroineFinishAndASwipeSendsItAway) {
    Util::TumblettSpeak("One moment!", 2);
    PlayerManager::Instance()->IncreaseDailyTaskWithType(TaskOfSeveralSteps().taskType);
    // The speech lasts 2 seconds. At 1.5 the toast must still wait, and at 2.5 it must be up.
    Step(1.5);
    EXPECT_FALSE(Shows("TaskToast"));
    Step(1);
    EXPECT_THAT(VisibleTexts(), Contains(fmt::format("1 / {}", TaskOfSeveralSteps().taskAmount)));

    const Vec2 toast = drive::Harness::FindControl("TaskToast").value().rect.Centre();
    // A quick pull of 100 to the right. It must count as a swipe and not as a tap, hence the check
    // below that no popup was opened.
    game->Drag(toast, toast + Vec2(100, 0), 0.15);
    Step(0.1);
    EXPECT_FALSE(Shows("TaskToast"));
    EXPECT_THAT(OpenPopups(), testing::IsEmpty());
}

TEST_F(ToastsTest, ACompletedTaskRaisesItsBadgeAndATapOnItsToastClearsIt) {
    const Task task = TaskOfSeveralSteps();
    // Adding the whole amount at once finishes the task, whatever number of steps it has.
    PlayerManager::Instance()->IncreaseDailyTaskWithType(task.taskType, task.taskAmount);
    EXPECT_TRUE(NotificationButtonManager::Instance()->HasBeenNotified(NotifyButtons::CHECKLIST));

    Tap("TaskToast");
    EXPECT_FALSE(NotificationButtonManager::Instance()->HasBeenNotified(NotifyButtons::CHECKLIST));
}

// The tasks opened from the rail while a task's toast shows cover that task: once it is claimed there, its toast is
// not shown again when they close. Claiming counts towards the task of finishing them all, whose toast may follow.
TEST_F(ToastsTest, ATaskClaimedFromTheRailWhileItsToastShowsGetsNoToastAgain) {
    const Task task = TaskOfSeveralSteps();
    PlayerManager::Instance()->IncreaseDailyTaskWithType(task.taskType, task.taskAmount);
    Step(0.5);
    // The case needs the toast to be up when the tasks are opened, so the test stops if it is not.
    ASSERT_TRUE(Shows("TaskToast"));
    // Remembered now, since the title is the only way to tell this toast from the one that may
    // follow.
    const std::string title = TextAt("TaskToast/Title");

    Tap("TasksButton");
    Tap(task.id + "/Claim");
    EXPECT_TRUE(PlayerManager::Instance()->IsTaskClaimed(task.id));
    while (!OpenPopups().empty()) Back();
    for (int second = 0; second < 8; ++second) {
        Step(1);
        // A toast may show here, as long as it is for another task. Looking once a second for 8
        // seconds leaves time for a queued one to arrive.
        if (Shows("TaskToast")) EXPECT_NE(TextAt("TaskToast/Title"), title) << second << " s after the tasks closed";
    }
}

using ToastsBetweenPopupsTest = EggTest;

// The 40th toy brings a world nearer and unlocks the boosts, whose popups follow the egg's one after another. Watched
// frame by frame, each toast waits for the last of them, and once up it stays until it slides away by itself.
TEST_F(ToastsBetweenPopupsTest, NoToastLiesOverAPopupOrComesUpBetweenTwoAndNoneIsLost) {
    StartWith(Hatching(39).Record(BoostedWith({"GUARANTEEDTOY"})));
    WaitAndOpen();
    // What the previous frame saw of a toast. Comparing it with the current frame reveals a
    // toast's coming and going.
    struct Watched {
        const char* path;
        bool shown = false, leaving = false;
        int comings = 0;
    };
    Watched toasts[]{{"WorldToast"}, {"TaskToast"}};
    for (int frame = 0, framesOpen = 0; frame < 360; ++frame) {
        const std::vector<std::string> popups = OpenPopups();
        for (Watched& toast : toasts) {
            const Ref<Node> node = engine::scenes::Find(toast.path);
            // The popup's name is read only when the check fails, and then popups cannot be empty,
            // so back() has something to return.
            EXPECT_FALSE(node && !popups.empty()) << toast.path << " over " << popups.back() << " at " << frame;
            // A toast that was up and is now gone must have been sliding on the frame before;
            // otherwise something removed it while it was still to be read.
            EXPECT_FALSE(toast.shown && !node && !toast.leaving) << toast.path << " sent away unread at " << frame;
            // Counts only the change from hidden to shown, so a toast that stays up for many
            // frames adds one. It has to run before shown is overwritten.
            toast.comings += node && !toast.shown;
            toast.shown = static_cast<bool>(node);
            toast.leaving = node && node->Get<DismissAnimationBehaviour>()->IsSliding();
        }
        // Counts the frames in a row with any popup open. Back is pressed on the 30th, the 60th
        // and so on, and the count starts over only once no popup is left.
        framesOpen = popups.empty() ? 0 : framesOpen + 1;
        if (framesOpen > 0 && framesOpen % 30 == 0) {
            game->Back();  // Each popup is read for a second.
        } else {
            game->Frame();
        }
    }
    EXPECT_THAT(OpenPopups(), testing::IsEmpty());
    // Entry 0 is WorldToast: it must come once, neither lost behind the popups nor shown again
    // after them.
    EXPECT_EQ(toasts[0].comings, 1);
    EXPECT_FALSE(toasts[0].shown || toasts[1].shown);
}

}  // namespace
