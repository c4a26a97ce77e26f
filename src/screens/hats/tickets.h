#pragma once

#include "engine/prelude.h"

// The gacha's tickets, and the components that show them.
namespace tickets {

inline constexpr char kId[] = "tickets";
int Held();
int PerSpin();

}  // namespace tickets

// Runs Init whenever its node is shown and, while it is, whenever the tickets change.
class TicketView : public Component {
public:
    virtual void Init(int ticketAmount) = 0;

    void OnEnable() override;
    void OnDisable() override;
};

// Offers the ticket spin only while the player can pay for it.
class FreeSpinController : public TicketView {
public:
    void Init(int ticketAmount) override;

    Ref<Node> freeSpinTick;
    Ref<Node> BuyWithTicketsButton;
};

// Shows one of its group's children for each ticket.
class TicketsShowController : public TicketView {
public:
    void Init(int ticketAmount) override;

    Ref<Node> ticketGroup;
};

// Shows the tickets so far or, once they pay for a spin, the way to the gacha.
class TicketsController : public TicketView {
public:
    void Init(int ticketAmount) override;
    void GoToHatMachineGacha();

    Ref<Node> TicketGroupTransform;
    Ref<Node> GoSpinGachaMachineButton;
};
