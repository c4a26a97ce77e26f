#pragma once

#include <string>

#include "ui/popups/popup_base_controller.h"

class LivePrice;
class NotEnoughCoinsTextTinting;
struct Machine;

// Says why a world is locked, and sells it for gems when it may be sold.
class PopupWorldLockedController : public PopupBaseController {
public:
    static constexpr char kName[] = "PopupWorldLocked";

    void Init(const std::string& selectedMachineId);  // Also shows it.
    void UnlockWorld();

    void OnFrame() override;

    Ref<Label> description;
    Ref<Label> buyButtonText;
    Ref<NotEnoughCoinsTextTinting> notEnoughGemsController;  // Optional.
    Ref<LivePrice> worldCost;  // A sale may begin or end while this shows, and the terms with it.
    Ref<Node> gotchaButton;
    Ref<Node> buyWithGemsButton;
    Ref<Image> island;

private:
    // What the terms say, and whether they sell the world.
    struct Standing {
        std::string terms;
        bool forSale = false;
        bool operator==(const Standing&) const = default;
    };

    static Standing StandingOf(const Machine& machine);
    void ShowTerms(int price);

    const Machine* machine = nullptr;
    Standing shown_;
};
