/*
 * Builds the tasks popup with a column of tasks and a footer for the grand prize, the two buttons
 * that open it, and the template of the indicator for a finished task. BuildTaskRow does not run
 * for a fixed set of rows: it is wrapped in the template "Task", which the popup gets as `taskGO`
 * next to the column for the rows. Many parts are built in pairs for the same place, such as
 * "Done" and "UnderWay", and handed to the controllers to switch. All openers, the indicator
 * included, are wired by WireButton and so act through DailyTaskController.
 */
#include "scenes/daily/daily.h"
#include "scenes/daily/daily_parts.h"
#include "scenes/shell/badge.h"
#include "scenes/shell/indicator.h"
#include "scenes/shell/menu.h"
#include "screens/tasks/daily_task_controller.h"
#include "screens/tasks/popup_daily_task_controller.h"
#include "screens/tasks/task_controller.h"
#include "ui/badges/notify_indicator_manager.h"
#include "ui/effects/blinking_color_behaviour.h"
#include "ui/widgets/timer_behaviour.h"

namespace {

using theme::At, theme::Font, theme::Hue;
using Controller = PopupDailyTaskController;

constexpr Vec2 kRow{452, 128};

void BuildTaskRow(Node& card) {
    // The texts reach from x = -130 to 86, which is -22 less and plus 108. That fits between the
    // icon, which ends at -139, and the claim button, which begins at 94.
    constexpr float kTextX = -22, kTextWidth = 216;
    auto& row = card.SetSize(kRow).Add<TaskController>();
    Image& background = card.Add<Image>("Ui/card");
    row.blinkingColorBehaviour = card.Add<BlinkingColorBehaviour>();
    row.blinkingColorBehaviour->imageToBlink = background;
    row.blinkingColorBehaviour->blinkColor = theme::kLemon;
    // The blinking works on the card's own background, and stays off until the row is told to draw
    // attention.
    row.blinkingColorBehaviour->SetEnabled(false);

    row.iconTransform = theme::Picture(card, "Icon", {}, {{-176, 3}, {74, 74}});
    row.title = theme::AlignLeft(theme::Text(card, "Title", {}, {{kTextX, 41}, {kTextWidth, 28}}, Font::Heading, 22));
    row.description =
        theme::AlignLeft(theme::Text(card, "Description", {}, {{kTextX, 8}, {kTextWidth, 40}}, Font::Caption, 17));

    // One place for the green band, the bar and the amount. The amount belongs to the card and not
    // to either group, so it can be read over whichever of them is shown.
    const At progress{{kTextX, -30}, {kTextWidth, 30}};
    Node& done = theme::Group(card, "Done");
    theme::Picture(done, "Band", "Ui/pill_white", progress, theme::kGreen);
    theme::Picture(done, "Tick", "Icons/check", {{154, 2}, {64, 64}});
    row.taskCompletedGO = done;
    Node& underWay = theme::Group(card, "UnderWay");
    row.amountOfTaskCompleted = theme::ProgressBar(underWay, "Bar", progress, "Ui/bar_fill_gold");
    theme::Picture(underWay, "Prize", "Icons/gift", {{154, 2}, {60, 60}});
    row.unlockingBarGO = underWay;
    row.amount = theme::Text(card, "Amount", {}, progress, Font::Outlined, 18);

    // Centred where the tick and the gift are, and larger than both, so it takes their place when
    // there is something to claim.
    const auto claim = theme::PillButton(card, "Claim", "checklist_reward_singleString", {{154, 2}, {120, 68}});
    row.claim = claim.OnClick(row, &TaskController::ClaimReward).node;
    row.taskCompletedAnimator = theme::Pulse(claim.node, 0.05f, 0.8f);
}

// A picture beside a text, over the countdown.
Node& BuildFooterText(Node& footer, std::string name, Sprite picture, const theme::Words& words) {
    Node& group = theme::Group(footer, std::move(name));
    Node& image = theme::Picture(group, "Picture", std::move(picture), {{-154, 0}, {124, 124}}).GetNode();
    theme::Bob(image, 3);
    // A child of the picture, so the sparkles bob along with it.
    theme::Sparkles(image, At::Sized(110, 110));
    theme::Text(group, "Text", words, {{62, 42}, {300, 62}}, Font::Body, 20);
    return group;
}

void BuildPopup(Node& popups) {
    auto [popup, panel] =
        theme::Popup<Controller>(popups, Controller::kName, {.title = "popup_daily_task_title", .size = {500, 690}});
    panel.SetY(-70);  // Clear of the progress toasts.
    panel.Add<HideTaskNotification>();
    popup.taskGO = Template("Task", BuildTaskRow);
    // The height is that of three rows with their gaps: 3 * 128 + 2 * 8 = 400. More tasks than
    // that need a taller column and popup.
    popup.verticalGrid = theme::Column(panel, "Tasks", At::Top(270, {kRow.x, 400}), 8);

    // The column above ends at 270 + 200 = 470 and this well begins at 566 - 86 = 480, so the two
    // stay 10 apart. Moving one means moving the other.
    Node& footer = theme::Well(panel, "GrandPrize", At::Top(566, {kRow.x, 172}));
    popup.NotClaimedRewardsGO =
        BuildFooterText(footer, "Unclaimed", "Rewards/chest_premium", "popup_daily_task_description");
    popup.ClaimedRewardsGO =
        BuildFooterText(footer, "Claimed", "Heroine/pose_happy", "popup_daily_checklist_claimed_reward");

    // Shared by the wait for new tasks and the button that claims all, so the two must not be
    // shown together.
    const At action{{62, -34}, {260, 70}};
    Node& wait = theme::Group(footer, "NewTasks", action);
    theme::Text(wait, "Caption", "popup_daily_task_content_reset_label", {{0, 26}, {300, 26}}, Font::Caption, 17);
    popup.timerGO = wait;
    // On the popup, so that it keeps counting while `timerGO` is hidden.
    popup.timer = AddCountdown(popup.GetNode(), TimePill(wait, {{0, -12}, {170, 40}}).label);
    const auto claimAll = theme::PillButton(footer, "ClaimAll", "popup_daily_task_big_reward_button_uptext", action,
                                            Hue::Gold, "Icons/gift");
    theme::Pulse(claimAll.node, 0.04f, 0.8f);
    popup.claimAllTasksButtonGO = claimAll.OnClick(popup, &Controller::ClaimAllCompletedTasksButton).node;
}

void WireButton(const theme::ButtonParts& button) {
    // The opener sits on the button's own node, so each button has its own controller and badge,
    // and these go when the button goes.
    auto& opener = button.node.Add<DailyTaskController>();
    opener.notifyController = BadgeFor(button.node, NotifyButtons::CHECKLIST);
    button.OnClick(opener, &DailyTaskController::PressButton);
}

// The grid's news of a finished task. Opening the tasks, from here or elsewhere, takes it away.
void BuildTaskIndicator(Node& root) {
    WireButton(Indicator(root, "TaskCompleted", "Icons/tasks"));
}

}  // namespace

void BuildDailyTasks(const MainScreen& screen) {
    BuildPopup(screen.popups);
    WireButton(theme::IconButton(screen.leftRail, "TasksButton", "Icons/tasks", {}, Hue::Orange));
    WireButton(MenuTile(screen.popups, "MenuTasks", "checklist_button_title", "Icons/tasks", Hue::Orange));
}

// Needs no MainScreen, as it registers a builder under a name and puts nothing on the screen
// itself.
void RegisterDailyTemplates() {
    // Named as the tasks popup's HideTaskNotification looks for it.
    engine::RegisterTemplate("UI/Indicators/DailyTaskIndicator", BuildTaskIndicator);
}
