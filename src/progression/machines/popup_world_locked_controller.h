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
    // Which terms a world stands under, and the world in its way under those that name one. Cheap to work out, so
    // that each frame can ask whether the terms have changed, and the text is written only when they have.
    struct Standing {
        enum class Terms { TimeOver, PriorWorldFirst, Locked, ForSale, OnSale };
        Terms terms = Terms::Locked;
        const Machine* prior = nullptr;

        bool Sells() const { return terms == Terms::ForSale || terms == Terms::OnSale; }
        bool operator==(const Standing&) const = default;
    };

    static Standing StandingOf(const Machine& machine);
    static std::string TermsText(const Machine& machine, const Standing& standing);
    void ShowTerms(int price);

    const Machine* machine = nullptr;
    Standing shown_;
};
