/*
 * Assembles the control deck's refill button, the popup it opens, the tutorial and the popup that
 * charges for a drop, and hands their parts to the controllers. The refill popup is built first,
 * because the timer's button needs its node to open; the popup then receives the timer in return.
 * The tutorial comes last, since it holds the timer and looks up the grab button. Labels made
 * without text here are left for the controllers to fill.
 */
#include "scenes/refill/refill.h"

#include "gameplay/controls/grab_button_behaviour.h"
#include "progression/reset/pay_with_ad_cooldown_controller.h"
#include "progression/reset/popup_charge_coins_per_play_controller.h"
#include "progression/reset/popup_reset_machine_controller.h"
#include "progression/reset/reset_machine_button_controller.h"
#include "progression/reset/reset_machine_timer_controller.h"
#include "progression/tutorial/tumblett_talk_controller.h"
#include "progression/tutorial/tutorial_controller.h"
#include "scenes/main/main_screen.h"
#include "scenes/rewards/prize_parts.h"
#include "services/localization/localize_me.h"
#include "ui/widgets/live_price.h"
#include "ui/widgets/not_enough_coins_text_tinting.h"
#include "ui/widgets/timer_behaviour.h"

namespace {

using theme::At, theme::Font, theme::Hue;

// Room for both lines of the button: 23 and 28 high with a spacing of -2 come to 49, inside the 52
// given here.
constexpr At kButtonWords{{0, 4}, {140, 52}};
constexpr At kUpperLine{.size = {140, 23}};
constexpr At kLowerLine{.size = {140, 28}};

// The button glows and jiggles while the machine is empty.
Animator& AnimateEmptyMachine(Node& content, Image& glow) {
    // Multiplying by what remains of t fades from whatever angle and glow the beckoning stopped
    // at, and at t = 1 both are exactly zero. A fixed starting angle would make the button jump
    // when the state changes midway.
    const auto calm = [&](float t) {
        content.SetRotation(content.Rotation() * (1 - t));
        glow.color.a *= 1 - t;
    };
    // The jiggle is over by t = 0.44 and rests at angle 0 until the loop restarts. The glow climbs
    // from 0.5 to 1 at t = 0.5 and returns to 0.5, so the loop has no visible seam.
    const auto beckon = [&](float t) {
        static const Curve kJiggle{{0, 0}, {0.08f, 5}, {0.2f, -5}, {0.32f, 3}, {0.44f, 0}};
        content.SetRotation(kJiggle(t));
        glow.color.a = 0.5f + 0.5f * std::sin(engine::kPi * t);
    };
    return content.Add<Animator>()
        .AddState({.name = "calm", .length = 0.1f, .pose = calm})
        .AddState({.name = "beckon", .length = 1.2f, .loop = true, .pose = beckon})
        .AddTransition({"calm", "beckon", ResetMachineTimerController::kGlowing, true})
        .AddTransition({"beckon", "calm", ResetMachineTimerController::kGlowing, false});
}

ResetMachineTimerController& BuildTimer(Node& place, Node& popup) {
    auto& timer = place.Add<ResetMachineTimerController>();
    // What can be hidden together goes under Content. The countdown's Timer node and the Hint hang
    // on place itself, so hiding Content leaves them active.
    Node& content = theme::Group(place, "Content");
    timer.contentCanvas = content;
    // Made before the button so that it lies behind it, and 7 units larger on each side so that
    // its rim shows.
    timer.tapMeIndicator =
        theme::Picture(content, "Glow", "Ui/selection", At::Fill(Margins::All(-7)), Color().WithAlpha(0));
    timer.noMoreContentAnimator = AnimateEmptyMachine(content, *timer.tapMeIndicator);

    const auto button = theme::BareButton(content, "RefillButton", At::Fill(), theme::ButtonSprite(Hue::Blue));
    auto& opener = button.node.Add<ResetMachineButtonController>();
    opener.ContainerPopupToOpen = popup;
    timer.resetButtons = {button.OnClick(opener, &ResetMachineButtonController::TogglePopup).button};

    // Normal and Free take the same place on the button, so just one of them may be active; Free
    // starts hidden.
    Node& normal = theme::Column(button.face, "Normal", kButtonWords, -2, anchor::kCentre);
    timer.normalTextContainer = normal;
    Label& caption = theme::Text(normal, "Caption", "main_menu_content_reset_label", kUpperLine, Font::Outlined, 17);
    // The caption must be made from a localization key: this Get relies on Text having put a
    // LocalizeMe on its node.
    timer.TimerLabel = caption.GetNode().Get<LocalizeMe>();
    timer.timerBehaviour = theme::Group(place, "Timer").Add<TimerBehaviour>();
    timer.timerBehaviour->countdownText = theme::Text(normal, "Time", {}, kLowerLine, Font::Outlined, 22);

    Node& free = theme::Column(button.face, "Free", kButtonWords, -2, anchor::kCentre).SetActive(false);
    timer.freeTextContainer = free;
    theme::Text(free, "Caption", "popup_reset_machine_button_call_to_action_free", kUpperLine, Font::Outlined, 17);
    theme::Text(free, "Price", "main_menu_reset_machine_timer_free", kLowerLine, Font::Outlined, 22).color =
        theme::kLemon;

    timer.tutorialObjectContainer = theme::Group(place, "Hint", At::Top(-4)).SetActive(false);
    BuildHintArrow(*timer.tutorialObjectContainer);
    return timer;
}

void BuildFullMachine(Node& holder) {
    theme::Picture(holder, "Machine", "Icons/machine", At::Fill());
    theme::Picture(holder, "Refill", "Icons/refill", {{58, -48}, {58, 58}}, theme::kGreen);
}

void BuildPopupTexts(Node& panel, PopupResetMachineController& popup) {
    popup.freeContentContainer =
        theme::Text(panel, "Gift", "popup_reset_machine_description_free", At::Top(340, {390, 96})).GetNode();
    // Gift spans 292 to 388 from the panel's top and Offer 284 to 390, so they overlap and one at
    // a time may show. The group lets description and cost be switched together.
    Node& paid = theme::Group(panel, "Offer");
    popup.nonFreeContentContainer = paid;
    theme::Text(paid, "Description", "popup_reset_machine_description", At::Top(316, {390, 64}));

    Node& cost = theme::Row(paid, "Cost", At::Top(372, {390, 36}), 8);
    const auto word = [&cost](const char* name) -> Label& {
        Label& label = theme::Text(cost, name, {}, At::Sized(0, 36), Font::Heading, 24);
        label.GetNode().Add<engine::FitToText>(engine::FitToText::Side::Width, 190);
        return label;
    };
    popup.currencyAmount = word("Amount");
    popup.currencyName = word("Currency");
}

void BuildPopupButtons(Node& panel, PopupResetMachineController& popup) {
    using Controller = PopupResetMachineController;
    // Four buttons go into a row 420 wide, where two at 194 take 388 and a third would not fit.
    // The controller therefore gets a handle to each, to switch them.
    Node& buttons = ButtonRow(panel);
    popup.freeButton = FreeButton(buttons, "RefillFree", "popup_reset_machine_button_call_to_action_free")
                           .OnClick(popup, &Controller::ResetMachineForFree)
                           .node;

    const auto pay = OfferButton(buttons, "RefillPaid", "popup_reset_machine_button_call_to_action", {});
    popup.nonFreeButton = pay.button.OnClick(popup, &Controller::ChargeGemsAndResetTheMachine).node;
    popup.currencyImage = pay.amount.icon.GetNode();
    popup.currencyButtonAmount = pay.amount.label;
    popup.notEnoughTextTinting = pay.TintedBy(Currencies::COIN);
    popup.resetCost = pay.amount.label.GetNode().Add<LivePrice>();

    const auto video = OfferButton(buttons, "WatchAd", "reset_videoAd_singleString", "Icons/video", Hue::Blue);
    video.amount.label.GetNode().Add<LocalizeMe>("General_Free");
    popup.buyWithAdButton = video.button.OnClick(popup, &Controller::ResetMachineViewingAd).node;

    const auto waiting = OfferButton(buttons, "AdCooldown", "reset_videoAd_singleString", "Icons/clock", Hue::Grey);
    waiting.button.button.SetInteractable(false);
    // The grey button stands in for WatchAd during the cooldown: it takes no clicks and shows the
    // time left where the price would be. It refers to buyWithAdButton, so that one has to be
    // built before.
    auto& cooldown = waiting.button.node.Add<PayWithAdCooldownController>();
    cooldown.payWithAd = popup.buyWithAdButton;
    cooldown.timerBehaviour = waiting.button.node.Add<TimerBehaviour>();
    cooldown.timerBehaviour->countdownText = waiting.amount.label;
    popup.cooldownBuyWithAdButton = cooldown;
}

}  // namespace

void BuildRefillAndTutorial(const MainScreen& screen) {
    auto [popup, panel] = theme::Popup<PopupResetMachineController>(
        screen.popups, PopupResetMachineController::kName,
        {.title = "popup_reset_machine_button_call_to_action", .size = {460, 520}});
    BuildFullMachine(PrizeStage(panel, 172, 140));
    BuildPopupTexts(panel, popup);
    BuildPopupButtons(panel, popup);
    ResetMachineTimerController& timer = BuildTimer(screen.refill, popup.GetNode());
    popup.resetMachineTimerController = timer;

    screen.canvas.AddChild("TumblettTalk").Add<TumblettTalkController>();
    auto& tutorial = screen.scene.AddChild("Tutorial").Add<TutorialController>();
    tutorial.rmtc = timer;
    // Found by name at this moment, so the grab button must already stand on the canvas when this
    // runs.
    tutorial.HiddenThings = {timer.contentCanvas, screen.canvas.Find("GrabButton")};
}

void BuildPayPerPlayPopup(const MainScreen& screen) {
    using Controller = PopupChargeCoinsPerPlayController;
    auto [popup, panel] = theme::Popup<Controller>(screen.popups, Controller::kName,
                                                   {.title = "main_menu_grab_button", .size = {420, 440}});
    // At 220 by 200 the picture overflows the 160 holder, yet as its child it still springs and
    // floats with it.
    theme::Picture(PrizeStage(panel, 188, 160), "Heroine", "Heroine/pose_wink", At::Sized(220, 200));
    const auto pay = OfferButton(ButtonRow(panel), "Pay", "popup_tutorial_call_to_action", "Icons/coin");
    pay.button.OnClick(popup, &Controller::AcceptChargeButton);
    popup.ChargeCoinsAmount = pay.amount.label;
    popup.gbb = screen.scene.GetInChildren<GrabButtonBehaviour>();
}
