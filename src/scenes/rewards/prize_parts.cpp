/*
 * Provides the shared pieces of the prize and offer popups: the stage, the button row and the
 * buttons in it. OfferButton is the base: FreeButton puts a fixed word in its amount, while other
 * callers tint the amount or write it themselves.
 */
#include "scenes/rewards/prize_parts.h"

#include "services/localization/localize_me.h"
#include "ui/widgets/not_enough_coins_text_tinting.h"

using theme::At, theme::Font;

Node& PrizeStage(Node& panel, float down, float side, Color rays) {
    Node& stage = theme::Group(panel, "Stage", At::Top(down, Vec2(side)));
    theme::Rays(stage, {.size = Vec2(side * 1.75f)}, rays);
    theme::Sparkles(stage, {.size = Vec2(side * 1.6f)});
    // Bobbing and springing get a node each: Bob moves Floating while the spring scales Prize
    // inside it, so neither overwrites the other. Rays and sparkles hang on the stage, outside
    // both.
    Node& floating = theme::Group(stage, "Floating", {.size = Vec2(side)});
    theme::Bob(floating, 4);

    Node& holder = theme::Group(floating, "Prize", {.size = Vec2(side)});
    // The elastic ease shoots past full size before it settles at 1.
    holder.Add<Animator>().AddState({.name = "springIn", .length = 0.7f, .pose = [&holder](float t) {
                                         holder.SetScale(engine::Lerp(0.4f, 1.0f, Eased(Ease::OutElastic, t)));
                                     }});
    return holder;
}

NotEnoughCoinsTextTinting& OfferButtonParts::TintedBy(Currencies currency) const {
    // Adds a component on every call, so call it once per button.
    auto& tinting = amount.label.GetNode().Add<NotEnoughCoinsTextTinting>();
    tinting.currencyToCheck = currency;
    return tinting;
}

OfferButtonParts OfferButton(Node& parent, std::string name, const theme::Words& caption, Sprite icon, theme::Hue hue) {
    constexpr float kInnerWidth = kRowButtonSize.x - 20;
    const auto button = theme::BareButton(parent, std::move(name), {.size = kRowButtonSize}, theme::ButtonSprite(hue));
    theme::Text(button.face, "Caption", caption, {{0, 19}, {kInnerWidth, 28}}, Font::Outlined, 19);
    return {button, theme::PriceTag(button.face, "Price", std::move(icon), {{0, -10}, {kInnerWidth, 32}})};
}

theme::ButtonParts FreeButton(Node& parent, std::string name, const theme::Words& caption) {
    const OfferButtonParts offer = OfferButton(parent, std::move(name), caption, "Icons/gift");
    offer.amount.label.GetNode().Add<LocalizeMe>("General_Free");
    offer.amount.label.color = theme::kLemon;
    return offer.button;
}

Node& ButtonRow(Node& panel) {
    // Reads the panel's width now, so the panel must have its size already: 460 gives a row of
    // 420.
    return theme::Row(panel, "Buttons", At::Bottom(72, {panel.Size().x - 40, kRowButtonSize.y}));
}

Node& CollectButton(Node& parent, PopupBaseController& popup) {
    return theme::PillButton(parent, "Collect", "popup_unlocked_boost_button_call_to_action", {.size = kRowButtonSize})
        .OnClick(popup, &PopupBaseController::HidePopup)
        .node;
}

void BuildHintArrow(Node& node) {
    theme::Bob(theme::Picture(node, "Pointer", "Ui/pointer", {{0, 30}, {48, 54}}).GetNode(), 6, 0.7f);
}
