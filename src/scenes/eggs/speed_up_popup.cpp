/*
 * Builds the popup in which a waiting egg can be boosted or opened at once. It lays out a stage
 * for a copy of the egg, a row of three boost buttons and a row with a paid and a free button. The
 * boost buttons share one flourish animator, which therefore has to be built before them. The
 * popup's controller receives the hint arrow of each boost button, and each button's own
 * controller gets a link back to the popup.
 */
#include "scenes/eggs/speed_up_popup.h"

#include "progression/boosts/boost_controller.h"
#include "progression/eggs/item_controller.h"
#include "progression/opening/popup_speed_up_egg_hatching_controller.h"
#include "scenes/eggs/boost_looks.h"
#include "scenes/rewards/prize_parts.h"
#include "ui/widgets/live_price.h"
#include "ui/widgets/not_enough_coins_text_tinting.h"
#include "ui/widgets/timer_behaviour.h"

namespace {

using theme::At, theme::Font;
using Controller = PopupSpeedUpEggHatchingController;

// The rays, the egg and the flourish all hang at this depth, with the shadow 74 below, so the
// stage moves as one when this changes.
constexpr float kEggDown = 168;
constexpr Vec2 kBoostSize{132, 132};

// The popup's copy of the egg, over a bar that drains with its countdown.
void BuildShownEgg(Node& root) {
    // Uses the same controller as the egg in a slot, but sets neither the immediate hatching flag
    // nor a speed-up tag.
    auto& item = root.Add<ItemController>();
    item.ReadyToOpenGO = theme::Group(root, "Ready").SetActive(false);
    item.eggHolder = theme::Group(root, "Egg", At::Sized(150, 150));

    Image& fill = theme::ProgressBar(root, "CountDown", {{0, -120}, {280, 38}}, "Ui/bar_fill_gold");
    // The progress bar builder answers the moving fill, so the whole bar is its parent. The clock
    // and the time go on the bar, where the changing fill does not affect them.
    Node& bar = *fill.GetNode().Parent();
    item.CountDownGO = bar;
    theme::Picture(bar, "Clock", "Icons/clock", {{0, 0}, {50, 50}, anchor::kLeft});
    item.timerBehaviour = theme::Group(root, "Timer").Add<TimerBehaviour>();
    item.timerBehaviour->countdownText = theme::Text(bar, "Time", {}, At::Fill(), Font::Outlined);
    // The timer gets both the text and the fill, so one countdown can drive the two.
    item.timerBehaviour->imageFiller = fill;
}

// The icon of a boost that was just applied swells out of the egg and fades.
Animator& BuildBoostFlourish(Node& panel) {
    Node& node = theme::Group(panel, "Flourish", At::Top(kEggDown));
    Image& icon = theme::Picture(node, "Icon", {}, At::Sized(120, 120));
    Animator& animator = node.Add<Animator>();
    // Holds the icon invisible between flourishes; it has no sprite of its own until a boost's
    // state sets one.
    animator.AddState({.name = boost_animation::kIdle, .pose = [&icon](float) { icon.color.a = 0; }});
    for (const BoostLook& look : kBoostLooks) {
        // One icon serves every boost, so each state sets its own sprite. The sprite is held by
        // value, while the icon is referred to and has to live as long as the animator. The scale
        // goes from 0.4 to 2 while the icon fades to nothing, so the return to idle does not show.
        const auto swell = [&icon, sprite = Sprite(look.icon)](float t) {
            icon.sprite = sprite;
            icon.color.a = 1 - Eased(Ease::InQuad, t);
            icon.GetNode().SetScale(0.4f + 1.6f * Eased(Ease::OutCubic, t));
        };
        animator.AddState({.name = look.animation, .length = 0.7f, .pose = swell, .next = boost_animation::kIdle});
    }
    return animator;
}

// One of a boost button's looks: a card with the boost's icon and name, and perhaps a mark on the icon.
Node& BoostCard(Node& parent, std::string name, const BoostLook& look, Sprite card, Sprite mark = {}, Color tint = {}) {
    Node& node = theme::Picture(parent, std::move(name), std::move(card), At::Fill()).GetNode();
    theme::Picture(node, "Icon", look.icon, {{0, 22}, {64, 64}});
    theme::Text(node, "Name", std::string(look.titleKey), {{0, -32}, {kBoostSize.x - 16, 44}}, Font::Body, 16);
    // An empty sprite means no mark, as on the "Available" card.
    if (mark) theme::Picture(node, "Mark", std::move(mark), {{30, 6}, {40, 40}}, tint);
    return node;
}

// Answers the button's hint arrow.
Node& BuildBoostButton(Node& row, Controller& popup, const BoostLook& look, Animator& flourish) {
    const auto parts = theme::BareButton(row, look.buttonName, {.size = kBoostSize});
    auto& boost = parts.node.Add<BoostController>();
    parts.OnClick(boost, &BoostController::OnClick);
    boost.boostName = look.kind;
    boost._sfxName = look.sound;
    boost.psuehc = popup;
    boost.button = parts.button;
    boost.boostsAnimator = flourish;
    // The three cards fill the same face, so only one should be active at a time. "Locked" and
    // "Useless" share a background and differ in their mark: a padlock or a cross.
    boost.enabledGO = BoostCard(parts.face, "Available", look, "Ui/card_rare");
    boost.disabled = BoostCard(parts.face, "Locked", look, "Ui/card_locked", "Icons/lock");
    boost.DisabledButtonGO = BoostCard(parts.face, "Useless", look, "Ui/card_locked", "Icons/close");

    // Beside the face, which turns grey once the button is spent.
    Node& applied = BoostCard(parts.node, "Applied", look, "Ui/card_done", "Icons/check", theme::kGreen);
    boost.anim = theme::Pulse(applied, 0.015f);
    boost.backgroundAmount =
        theme::Picture(parts.node, "Held", "Ui/pill_white", {{-16, -8}, {44, 34}, anchor::kTopRight});
    // The controller gets both the badge's image and its node, so the image can be changed
    // separately from showing or hiding the whole badge with its number.
    boost.AmountOfFreeBoosts = boost.backgroundAmount->GetNode();
    boost.AmountOfFreeBoostsText = theme::Text(*boost.AmountOfFreeBoosts, "Amount", {}, At::Fill(Margins::All(3)));

    // On the badge, so that it goes when the boost has been used.
    Node& arrow = theme::Group(*boost.AmountOfFreeBoosts, "Hint", {{-50, -8}}).SetScale(0.75f);
    BuildHintArrow(arrow);
    // Handed back hidden; the popup keeps it and decides when to point at this boost.
    return arrow.SetActive(false);
}

}  // namespace

void BuildSpeedUpPopup(Node& popups) {
    auto [popup, panel] =
        theme::Popup<Controller>(popups, Controller::kName, {.title = "popup_speed_up_egg_title", .size = {480, 672}});
    // Moved to the front of the sibling order so that the rays are drawn behind everything else on
    // the panel.
    theme::Rays(panel, At::Top(kEggDown, {270, 270})).GetNode().SetAsFirstSibling();
    theme::Picture(panel, "Shadow", "Ui/shadow", At::Top(kEggDown + 74, {130, 24}));
    popup.eggTransform = theme::Group(panel, "ShownEgg", At::Top(kEggDown));
    popup.itemPrefab = {"Item", BuildShownEgg};
    popup.description = theme::Text(panel, "Description", {}, At::Top(354, {420, 72}), Font::Caption, 20);

    // Built after the egg's place, so that the icon is drawn over the egg.
    Animator& flourish = BuildBoostFlourish(panel);
    Node& boosts = theme::Row(panel, "Boosts", At::Top(472, {440, kBoostSize.y}), 12);
    popup.BoostButtons = boosts;
    // The three arrows are tied to the table by position. Reordering kBoostLooks would make the
    // popup point at the wrong boost.
    popup.speedArrow = BuildBoostButton(boosts, popup, kBoostLooks[0], flourish);
    popup.doubleArrow = BuildBoostButton(boosts, popup, kBoostLooks[1], flourish);
    popup.guaranteedArrow = BuildBoostButton(boosts, popup, kBoostLooks[2], flourish);

    Node& buttons = ButtonRow(panel);
    const auto pay = OfferButton(buttons, "OpenNow", "popup_speed_up_egg_button_uptext", "Icons/coin");
    popup.payWithCoinsButton = pay.button.OnClick(popup, &Controller::OnOpenWithCoinsTap).node;
    popup.priceText = pay.amount.label;
    popup.coinCostTextTinter = pay.TintedBy(Currencies::COIN);
    // The live price sits on the same node as the label given to priceText.
    popup.coinCost = pay.amount.label.GetNode().Add<LivePrice>();
    // Both buttons call the same method, so whether coins are taken has to be settled in the
    // controller and not by which button was tapped. They share a row and are handed over as
    // nodes, so either can be shown alone.
    popup.freeButton = FreeButton(buttons, "OpenFree", "popup_speed_up_egg_button_uptext")
                           .OnClick(popup, &Controller::OnOpenWithCoinsTap)
                           .node;

    popup.tutorialArrowContent = theme::Group(panel, "Hint", At::Bottom(112));
    popup.tutorialArrow = {"Arrow", BuildHintArrow};
}
