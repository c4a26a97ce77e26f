/*
 * Builds the popups that announce a reward: coins, gems, another currency, a hat, a puzzle piece,
 * an egg and a new toy. A builder here creates the popup and its panel, adds a prize stage, texts
 * and a button row, and stores in the controller's fields the parts it fills or switches. Coins,
 * gems and currency share BuildWindfall for their upper part, and RewardPopup gives five of the
 * popups one width and makes them queueable.
 */
#include "scenes/rewards/reward_popups.h"

#include "engine/audio/audio_source.h"
#include "scenes/hats/hat_gacha.h"
#include "scenes/rewards/new_toy_popup.h"
#include "scenes/rewards/prize_parts.h"
#include "screens/ads/watch_ad_behaviour.h"
#include "screens/rewards/popup_get_coin_controller.h"
#include "screens/rewards/popup_get_egg_controller.h"
#include "screens/rewards/popup_get_gem_controller.h"
#include "screens/rewards/popup_get_hat_controller.h"
#include "screens/rewards/popup_get_in_game_currency_popup_controller.h"
#include "screens/rewards/popup_get_puzzle_controller.h"
#include "ui/popups/popup_animations_behaviour.h"

namespace {

using theme::At, theme::Font, theme::Hue, theme::Words;

constexpr float kWidth = 450;
constexpr float kTextWidth = 390;
constexpr Color kAqua = Color::Hex(0xa8f0e6);
constexpr Color kRose = Color::Hex(0xffc6e0);

// T has to supply kName, which names the popup. The title may be empty, as for the currency popup,
// whose controller gets the title label instead.
template <class T>
theme::PopupParts<T> RewardPopup(Node& popups, const Words& title, float height) {
    return theme::Popup<T>(popups, T::kName, {.title = title, .size = {kWidth, height}, .queueable = true});
}

// The upper part of the popups that give an amount of something.
struct Windfall {
    Node& holder;
    Label& amount;
    Label& description;
};

Windfall BuildWindfall(Node& panel, const Words& description, Color rays) {
    // Braces evaluate their items from left to right, so stage, amount and description become
    // siblings in this order.
    return {PrizeStage(panel, 168, 132, rays),
            theme::Text(panel, "Amount", {}, At::Top(278, {kTextWidth, 66}), Font::Title, 52),
            theme::Text(panel, "Description", description, At::Top(344, {kTextWidth, 60}))};
}
// The description ends at 374 from the top, and the button row, 78 high around 428, begins at 389;
// a much shorter panel would push them together.
constexpr float kWindfallHeight = 500;

void BuildCoinPopup(Node& popups) {
    auto [popup, panel] = RewardPopup<PopupGetCoinController>(popups, "popup_get_coin_subtext", kWindfallHeight);
    const Windfall windfall = BuildWindfall(panel, "popup_get_coin_description", theme::kLemon);
    popup.GetNode().Add<WatchAdBehaviour>();
    popup.coinImage = windfall.holder;
    popup._text = windfall.amount;
    windfall.amount.color = theme::kLemon;

    Node& buttons = ButtonRow(panel);
    CollectButton(buttons, popup);
    const auto bonus =
        OfferButton(buttons, "WatchAd", "popup_get_coin_watch_ad_button_call_to_action", "Icons/video", Hue::Blue);
    // The controller gets the bonus button's node so that it can hide it, upon which the row
    // centres Collect alone.
    popup.Boost = bonus.button.OnClick(popup, &PopupGetCoinController::ViewAddForExtraCoins).node;
    popup.multiplierText = bonus.amount.label;
    bonus.amount.label.style.size = 18;
}

void BuildGemPopup(Node& popups) {
    auto [popup, panel] = RewardPopup<PopupGetGemController>(popups, "popup_get_gem_ribbon_title", kWindfallHeight);
    const Windfall windfall = BuildWindfall(panel, "popup_get_gem_description", kAqua);
    popup.gemImage = windfall.holder;
    popup._text = windfall.amount;
    windfall.amount.color = kAqua;
    popup.audioS = popup.GetNode().Add<engine::AudioSource>("Audio/SFX/GemReward");
    CollectButton(ButtonRow(panel), popup);
}

void BuildCurrencyPopup(Node& popups) {
    using Controller = PopupGetInGameCurrencyPopupController;
    // Title and description stay empty here; the controller receives both labels below and words
    // them itself.
    auto [popup, panel] = RewardPopup<Controller>(popups, {}, kWindfallHeight);
    const Windfall windfall = BuildWindfall(panel, {}, kRose);
    popup.currencyImagePosition = windfall.holder;
    popup.currencyAmount = windfall.amount;
    popup.currencyDescription = windfall.description;
    popup.currencyTitle = theme::TitleOf(panel);

    Node& buttons = ButtonRow(panel);
    CollectButton(buttons, popup);
    popup.TicketsTransform = BuildTicketPanel(buttons, popup);
}

void BuildHatPopup(Node& popups) {
    using Controller = PopupGetHatController;
    auto [popup, panel] = RewardPopup<Controller>(popups, "popup_get_hat_ribbon_title", 600);
    // The holder grows to 266 high for the hat, while rays and sparkles keep the sizes worked out
    // from 200: 350 and 320.
    popup.hatContainer = PrizeStage(panel, 200, 200, kRose).SetSize({200, 266});
    popup.hatName = theme::Text(panel, "Name", {}, At::Top(372, {kTextWidth, 44}), Font::Heading);
    popup.hatDescription = theme::Text(panel, "Description", {}, At::Top(436, {kTextWidth, 80}), Font::Caption, 20);
    theme::Confetti(panel, At::Top(220));

    const At button{.size = kRowButtonSize};
    popup.allButtonsContainer = ButtonRow(panel);
    theme::PillButton(*popup.allButtonsContainer, "Wear", "hat_equip_singleString", button)
        .OnClick(popup, &Controller::OnEquipTap);
    theme::PillButton(*popup.allButtonsContainer, "ViewHats", "popup_get_hat_view_collection_button_uptext", button,
                      Hue::Blue, "Icons/hat")
        .OnClick(popup, &Controller::OnGoToCollectionTap);
    // This row lies exactly on the first one, so just one of the two may be visible. Its Wear
    // button calls EquipOutside instead of OnEquipTap, and the new name tells the rows apart,
    // since ButtonRow calls both Buttons.
    popup.onlyEquipButtonContainer = ButtonRow(panel).SetName("OnlyWear");
    theme::PillButton(*popup.onlyEquipButtonContainer, "Wear", "hat_equip_singleString", button)
        .OnClick(popup, &Controller::EquipOutside);
}

void BuildPuzzlePopup(Node& popups) {
    auto [popup, panel] = RewardPopup<PopupGetPuzzleController>(popups, "popup_get_puzzle_new_piece_title", 550);
    theme::Picture(PrizeStage(panel, 172, 140, kAqua), "Piece", "Items/puzzle_piece", At::Fill());
    popup.worldTitle = theme::Text(panel, "World", {}, At::Top(308, {kTextWidth, 44}), Font::Heading);
    // The hint ends at 424 from the top, leaving 15 above the buttons, which begin at 439 in a
    // panel of 550.
    popup.hintDescription = theme::Text(panel, "Hint", {}, At::Top(378, {kTextWidth, 92}), Font::Caption, 20);
    theme::Confetti(panel, At::Top(190));

    Node& buttons = ButtonRow(panel);
    CollectButton(buttons, popup);
    theme::PillButton(buttons, "ViewPuzzle", "puzzle_view_singleString", {.size = kRowButtonSize}, Hue::Blue,
                      "Icons/puzzle")
        .OnClick(popup, &PopupGetPuzzleController::GoToPuzzleGallery);
}

void BuildEggPopup(Node& popups) {
    // Goes round RewardPopup: this one is not marked queueable, and its way of closing is to
    // toggle, as Continue does.
    auto [popup, panel] = theme::Popup<PopupGetEggController>(
        popups, PopupGetEggController::kName,
        {.title = "popup_get_egg_subtitle", .size = {kWidth, 440}, .close = theme::PopupLook::Close::Toggles});
    // A node of its own inside the holder, so that animating the egg does not clash with the
    // stage's spring, which scales the holder.
    Node& egg = theme::Group(PrizeStage(panel, 185, 150), "Egg");
    popup.eggImage = egg;
    popup.EggGO = egg.Add<PopupAnimationsBehaviour>();
    // Assigned from right to left, so one CanvasGroup is created and serves as both touches and
    // overlay.
    popup.EggGO->touches = popup.EggGO->_overlay = egg.Add<CanvasGroup>();
    popup.EggGO->_panel = egg;
    theme::PillButton(ButtonRow(panel), "Continue", "popup_get_egg_action_text", At::Sized(300, kRowButtonSize.y))
        .OnClick(popup, &PopupGetEggController::ToggleVisibility);
}

}  // namespace

void BuildRewardPopups(Node& popups) {
    BuildNewToyPopup(popups);
    BuildCoinPopup(popups);
    BuildGemPopup(popups);
    BuildCurrencyPopup(popups);
    BuildHatPopup(popups);
    BuildPuzzlePopup(popups);
    BuildEggPopup(popups);
}
