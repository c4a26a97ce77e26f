#pragma once

#include "ui/popups/popup_base_controller.h"

struct Boost;
class BoostController;
class NotEnoughCoinsTextTinting;

// Pays for a boost: with a free one that the player holds, unseen, or else by offering it for gems.
class PopupBoostSystemController : public PopupBaseController {
public:
    static constexpr char kName[] = "PopupBoostSystem";

    void Init(const Boost& offered, BoostController& button);
    void BuyBoost();
    void BuyBoostForSlot();
    void ShowBoostIcon();

    Ref<Label> title;
    Ref<Label> description;
    Ref<Label> cost;
    Ref<Node> boosts;  // One icon a boost, named by its id.
    Ref<NotEnoughCoinsTextTinting> tinting;

private:
    const Boost* boost = nullptr;
    Ref<BoostController> bc;
};
