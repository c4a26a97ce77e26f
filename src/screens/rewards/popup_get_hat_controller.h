#pragma once

#include <functional>

#include "ui/popups/popup_base_controller.h"

struct Hat;

// Shows a new hat, and offers to wear it or to see it on the shelf.
class PopupGetHatController : public PopupBaseController {
public:
    static constexpr char kName[] = "PopupGetHat";

    // An empty callback leaves the one given before in place. Each runs at most once.
    void Init(const Hat& hat, bool showAllButtons, std::function<void()> onEquip = {},
              std::function<void()> onClose = {});
    void SetOnCloseAction(std::function<void()> onClose) { onClosePressed = std::move(onClose); }

    void OnEquipTap();
    void EquipOutside();
    void OnGoToCollectionTap();
    // False when the scene has no hat shelf.
    bool ShowSelectedHatInShelfIfPossible(const Hat& hat, bool openShelfIfNotVisible);

    void ToggleVisibility() override;
    void HidePopup() override;

    Ref<Node> hatContainer;
    Ref<Label> hatName;
    Ref<Label> hatDescription;
    Ref<Node> allButtonsContainer;
    Ref<Node> onlyEquipButtonContainer;

private:
    void Equip();

    const Hat* theHat = nullptr;
    std::function<void()> onEquipPressed;
    std::function<void()> onClosePressed;
    bool equipedRightAway = false;
};
