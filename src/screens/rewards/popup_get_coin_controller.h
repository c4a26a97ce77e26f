#pragma once

#include <map>
#include <optional>
#include <string>

#include "foundation/data/rows/machine_items.h"
#include "ui/popups/popup_base_controller.h"

// Shows coins that the player got, and offers more for a video when they came out of the machine.
class PopupGetCoinController : public PopupBaseController {
public:
    static constexpr char kName[] = "PopupGetCoin";
    static constexpr float kBonusSpacing = 60;  // Seconds.

    // On the clock of RunTime. The bonus is withheld for a minute from then; other video offers move it too.
    static float& lastCoinsAdAt();
    static float RunTime();  // Seconds since the application started.

    // With `giveCoinsImmediately` the coins go to PlayerManager::GiveCoins, with the last two flags.
    void Init(const Coin& coin, bool showBoost, bool giveCoinsImmediately, bool grantCoins, bool animateCoins);
    void ViewAddForExtraCoins();
    int bonusCoinsAmount() const;

    void ShowPopup() override;
    void HidePopup() override;
    void OnStart() override;

    Ref<Node> coinImage;
    Ref<Label> _text;
    Ref<Label> multiplierText;
    Ref<Node> Boost;  // The bonus button.

private:
    Routine MakeRewardRowsWorthOne();
    void ShowModel(const std::string& assetPath);
    void AfterBonusVideo(bool watched);

    std::optional<Coin> _coin;
    int _coinsMultiplier = 1;
    std::map<std::string, Ref<Node>> coinGO;
};
