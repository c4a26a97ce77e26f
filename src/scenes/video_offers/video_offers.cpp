/*
 * Builds what offers coins for a video: the question popup, a balloon that flies behind the
 * machine's posts, and a button on the left rail, together with the coin mark on the right corner.
 * The balloon, the rail's offer and the popup each have a WatchAdBehaviour of their own. Labels
 * and containers are handed to the controllers, which is why some start empty or hidden.
 */
#include "scenes/video_offers/video_offers.h"

#include "scenes/daily/daily_parts.h"
#include "scenes/machine/machine_layout.h"
#include "scenes/rewards/prize_parts.h"
#include "screens/ads/flying_ad_spawner.h"
#include "screens/ads/popup_confirm_ad_watch_controller.h"
#include "screens/ads/static_ad_button_controller.h"
#include "screens/ads/toy_coins_prize_notification_controller.h"
#include "screens/ads/watch_ad_behaviour.h"
#include "screens/collection/popup_collection_content_controller.h"
#include "ui/widgets/timer_behaviour.h"

namespace {

using theme::At, theme::Font, theme::Hue;

void BuildQuestion(Node& popups) {
    using Controller = PopupConfirmAdWatchController;
    auto [popup, panel] =
        theme::Popup<Controller>(popups, Controller::kName, {.title = "popup_get_coin_subtext", .size = {460, 550}});
    popup.GetNode().Add<WatchAdBehaviour>();
    theme::Picture(PrizeStage(panel, 164, 140), "Coins", "Store/coins_3", At::Sized(170, 170));
    // Starts empty: the controller is given this label, and the one on the button below, for the
    // amount.
    popup.coinsToRewardText = theme::Text(panel, "Amount", {}, At::Top(272, {300, 62}), Font::Title, 50);
    popup.coinsToRewardText->color = theme::kLemon;
    theme::Text(panel, "Question", "popup_confirm_watch_ad_description", At::Top(340, {400, 60}), Font::Heading, 23);
    theme::Text(panel, "Aside", "popup_confirm_watch_ad_subtext", At::Top(396, {400, 48}), Font::Caption);

    const OfferButtonParts watch = OfferButton(
        ButtonRow(panel), "WatchAd", "popup_confirm_watch_ad_button_call_to_action", "Icons/coin", Hue::Violet);
    watch.button.OnClick(popup, &Controller::OnWatchAdTap);
    popup.coinsToRewardButtonText = watch.amount.label;
}

void BuildBalloon(Node& root) {
    auto& video = root.Add<WatchAdBehaviour>();
    const auto balloon = theme::BareButton(root, "FlyingOffer", {}, "Rewards/balloon");
    // The lambda can hold `video` by reference, since the behaviour sits on the root above the
    // button that calls it.
    balloon.OnClick(video, [&video] { video.OpenConfirmationPopupForFlyingAd(WatchAdBehaviour::kFlyingAdAmount); });
    theme::Bob(balloon.node, 14, 2.6f);
    theme::Sparkles(balloon.node, {{0, -50}, {80, 60}});
}

void BuildSky(const MainScreen& screen) {
    // Measured sideways from the middle of the glass. If that is also the middle of the canvas,
    // 540 wide, the points lie 65 past its edge at 270.
    constexpr float kBeyondTheEdge = 335;
    // Seen through the glass only, over the items and the claw: the balloon passes behind the posts and their lights,
    // and behind the buttons on them, whose taps it never takes.
    Node& sky = theme::Group(screen.glass, "FlyingOffers", At::Fill()).SetSiblingIndex(0);
    sky.SetSortingOrder(machine_layout::kCabinetOrder - 1).Add<engine::Clip>();
    auto& spawner = sky.Add<FlyingAdSpawnerController>();
    spawner.adButtonPrefab = Template("Balloon", BuildBalloon);
    for (const float down : {130.0f, 200.0f, 270.0f}) {  // From the top of the glass.
        // Each pass adds one point to either list, so the same index means the same height on both
        // sides.
        spawner.leftSpawnPoints.emplace_back(theme::Group(sky, "Left", At::Top(down, {}, -kBeyondTheEdge)));
        spawner.rightSpawnPoints.emplace_back(theme::Group(sky, "Right", At::Top(down, {}, kBeyondTheEdge)));
    }
}

void BuildFullSlotsOffer(const MainScreen& screen) {
    // The controller has a node of its own, because on `place`, which starts inactive, it would be
    // switched off together with the button.
    Node& node = screen.scene.AddChild("FullSlotsOffer");
    auto& offer = node.Add<StaticAdButtonController>();
    offer.watchAdBehaviour = node.Add<WatchAdBehaviour>();
    Node& place = theme::Group(screen.leftRail, "FullSlots", {.size = kRailOfferSize});
    const RailOffer parts = OfferOnRail(place, "VideoForCoins", "Icons/video", Hue::Green);
    parts.button.OnClick(offer, &StaticAdButtonController::OnStaticAdButtonTap);
    // The coin takes 0 to 24 from the left edge, so the text begins 22 in and meets no more than
    // the coin's rim.
    parts.tag.GetNode().Stretch({22, 1, 4, 1});
    theme::Picture(*parts.tag.GetNode().Parent(), "Coin", "Icons/coin", {{12, 0}, {24, 24}, anchor::kLeft});
    offer.coinsAmount = parts.tag;
    offer.buttonContainer = place.SetActive(false);
}

void BuildToyCoinsMark(const MainScreen& screen) {
    Node& node = theme::Group(screen.rightCorner, "ToyCoins");
    node.Add<TimerBehaviour>();
    Node& coin = theme::Picture(node, "Coin", "Icons/coin", {{-6, 8}, {30, 30}, anchor::kBottomRight}).GetNode();
    theme::Pulse(coin, 0.12f);
    auto& mark = node.Add<ToyCoinsPrizeNotificationController>();
    // Only the coin is hidden; the node with the timer and the controller stays active.
    mark.ToysWithPrizes = coin.SetActive(false);
    // The collection's popup must already stand under screen.popups, since its controller is
    // looked up here and not later.
    screen.popups.GetInChildren<PopupCollectionContentController>()->tcpnc = mark;
}

}  // namespace

void BuildVideoOffers(const MainScreen& screen) {
    BuildQuestion(screen.popups);
    BuildFullSlotsOffer(screen);
    BuildSky(screen);
    BuildToyCoinsMark(screen);
}
