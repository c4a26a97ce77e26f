/*
 * Shows a coin reward, grants it on request, and may offer a video for more. Init fills the popup,
 * and ShowPopup decides on the bonus button from a stored flag, the ad spacing, the tutorial and
 * the connection. A watched video comes back through AfterBonusVideo, which runs Init again with
 * the bonus and grants it.
 */
#include "screens/rewards/popup_get_coin_controller.h"

#include "engine/core/strings.h"
#include "foundation/data/dao.h"
#include "foundation/player/player_manager.h"
#include "foundation/utils/utils.h"
#include "gameplay/claw_requests.h"
#include "platform/preferences.h"
#include "progression/catalogs/item_catalogs.h"
#include "progression/rewards/reward_keys.h"
#include "progression/tutorial/tutorial_helper.h"
#include "screens/ads/watch_ad_behaviour.h"
#include "services/ads/ad_manager.h"
#include "services/localization/localization_manager.h"
#include "ui/helpers/asset_helper.h"
#include "ui/hud/currencies_controller.h"

namespace {

constexpr float kBonusSpacing = PopupGetCoinController::kBonusSpacing;

struct LastCoinsAd {
    // Starting one spacing below zero means that no ad counts as recent when the application
    // starts.
    float at = -kBonusSpacing;
};

bool IsBonusDue() {
    const float now = PopupGetCoinController::RunTime();
    const bool isSpacedOut = now - PopupGetCoinController::lastCoinsAdAt() > kBonusSpacing || now < kBonusSpacing;
    return platform::Prefs().GetInt(reward_keys::kGotCoin) == 1 && isSpacedOut && TutorialHelper::IsTutorialDone() &&
           Utils::CheckForInternetConnection();
}

}  // namespace

float& PopupGetCoinController::lastCoinsAdAt() {
    return RunLocal<LastCoinsAd>().at;
}

float PopupGetCoinController::RunTime() {
    return static_cast<float>(Time().realNow);
}

void PopupGetCoinController::OnStart() {
    StartRoutine(MakeRewardRowsWorthOne());
}

// Rewards multiply these rows by their quantity.
Routine PopupGetCoinController::MakeRewardRowsWorthOne() {
    co_await NextFrame();
    // Writes to the shared rows themselves, so later readers see 1 as well. A quantity of 25 then
    // comes to 25 coins.
    auto& items = DAO::Instance()->data.Items;
    for (Coin& coin : items.Coin) {
        if (coin.id == "COIN_REWARD_01") coin.coinsAmount = 1;
    }
    for (Gem& gem : items.Gem) {
        if (gem.id == "GEM_01") gem.gemsAmount = 1;
    }
}

void PopupGetCoinController::Init(const Coin& coin, bool /*showBoost*/, bool giveCoinsImmediately, bool grantCoins,
                                  bool animateCoins) {
    const int amount = coin.coinsAmount;
    _coin = coin;
    _coinsMultiplier = Config::GetInt("coins_multiplier");
    // _coin and _coinsMultiplier must be set by now, since bonusCoinsAmount reads both.
    multiplierText->SetText(Localize("popup_get_coin_watch_ad_button_amount_formated", bonusCoinsAmount()));
    ShowModel(coin.assetPath);
    _text->SetText(std::to_string(amount));
    ShowPopup();

    if (!giveCoinsImmediately) return;
    CurrenciesController::SetStartPositionToFly(*coinImage);
    PlayerManager::Instance()->GiveCoins(amount, grantCoins, animateCoins, true);
}

void PopupGetCoinController::ShowModel(const std::string& assetPath) {
    Utils::HideAllChildren(*coinImage);
    // Models are kept by their full asset path and hidden between uses, so the same coin is built
    // once. If building gives nothing, the entry stays empty and the next call tries again.
    Ref<Node>& model = coinGO[assetPath];
    if (!model) model = AssetHelper::InstantiateAsset(engine::Replace(assetPath, "_DS", ""), *coinImage);
    if (model) model->SetActive(true);
}

int PopupGetCoinController::bonusCoinsAmount() const {
    // The coins already shown are left out: 100 coins with a multiplier of 3 give a bonus of 200,
    // for 300 in all. Without a coin the bonus is 0.
    return _coin ? _coin->coinsAmount * (_coinsMultiplier - 1) : 0;
}

void PopupGetCoinController::ShowPopup() {
    PopupBaseController::ShowPopup();
    // Has to run before the flag is cleared below, since the check reads it. One set flag thus
    // brings at most one offer.
    Boost->SetActive(IsBonusDue());
    platform::Prefs().SetInt(reward_keys::kGotCoin, 0);
}

void PopupGetCoinController::HidePopup() {
    PopupBaseController::HidePopup();
    // While the tutorial runs, closing the popup also resets the claw's content and points the
    // player to the next step.
    if (TutorialHelper::IsTutorialDone()) return;
    claw_requests::ResetContent();
    TutorialHelper::PointAtSlotAndSay("tutorial_tumblett_pay_speedup");
}

void PopupGetCoinController::ViewAddForExtraCoins() {
    Boost->SetActive(false);
    // The spacing counts from the tap, not from the end of the video, so an abandoned video uses
    // it up too.
    lastCoinsAdAt() = RunTime();
    const auto onResult = OwnedBy(*this, [this](bool watched) { AfterBonusVideo(watched); });
    const Ref<WatchAdBehaviour> video = GetNode().Get<WatchAdBehaviour>();
    const video_reward_promise::Reward bonus{
        .kind = video_reward_promise::Kind::Coins, .amount = bonusCoinsAmount(), .payer = *this};
    video ? video->WatchAd(onResult, bonus) : AdManager::Instance()->RewardWithAd(onResult, bonus);
}

void PopupGetCoinController::AfterBonusVideo(bool watched) {
    // Worked out before the reset, after which it would be 0. If the video was not watched,
    // nothing is granted and the coin is still forgotten.
    const int bonus = bonusCoinsAmount();
    _coin.reset();
    const Coin* plainCoin = CoinManager::Instance()->GetOneById("COIN_01");
    if (watched && plainCoin) Init(Coin(*plainCoin, bonus), false, true, true, true);
}
