#pragma once

#include <deque>

#include "ui/popups/popup_base_controller.h"

struct Boost;

// Unlocks each boost, with a few free ones, when the player's toys first reach its threshold.
class PopupUnlockedBoostsController : public PopupBaseController {
public:
    static constexpr char kName[] = "PopupUnlockedBoosts";

    bool CheckIfAllUnlocked() const;

    void OnStart() override;

    Ref<Node> boostIcons;  // One icon a boost, named by its id.
    Ref<Label> title;
    Ref<Label> description;
    Ref<Label> amountOfFreeBoosts;

private:
    void AfterToggling(bool isShowing, Ref<Node> popup);
    void Unlock(const Boost& boost);

    std::deque<const Boost*> queue;
};
