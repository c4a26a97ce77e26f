#pragma once

#include <optional>

#include "engine/prelude.h"
#include "progression/rewards/display_queue.h"

class NotEnoughCoinsTextTinting;

// The machine that sells a surprise hat for gems or tickets. The price is taken and the hat granted in one step, as the
// spin begins, so nothing that interrupts the show can lose either.
class HatGachaController : public Component {
public:
    void Init();
    void CheckRewards();
    void SpinForAHatWithGems();
    void SpinForAHatWithTickets();

    bool IsSpinning() const { return unshownPrize_.has_value(); }
    // Ends the show now and presents its hat. Does nothing between spins.
    void FinishSpin();

    Ref<Button> GemButton;
    Ref<Button> TicketButton;
    Ref<Node> offers;  // Holds both buttons.
    Ref<Node> GotEmAllGO;
    Ref<Label> priceInGems;
    Ref<Label> priceInTickets;
    Ref<NotEnoughCoinsTextTinting> notEnoughCurrencyTinter;
    Ref<Animator> gachaDoorAnimator;  // With the state "openingdoor".
    Ref<Animator> glowAnimator;       // With the state "dooropen".

private:
    bool CanSpin() const;
    void Spin();
    Routine PlaySpinAnimation();
    void RefreshButtons();

    std::optional<DisplayQueue> unshownPrize_;
    RoutineHandle animation_;
};
