#pragma once

#include <string>

#include "ui/popups/popup_base_controller.h"

class NotEnoughCoinsTextTinting;
struct Machine;

// Says why a world is locked, and sells it for gems when it may be sold.
class PopupWorldLockedController : public PopupBaseController {
public:
    static constexpr char kName[] = "PopupWorldLocked";

    void Init(const std::string& selectedMachineId);  // Also shows it.
    void UnlockWorld();

    Ref<Label> description;
    Ref<Label> buyButtonText;
    Ref<NotEnoughCoinsTextTinting> notEnoughGemsController;  // Optional.
    Ref<Node> gotchaButton;
    Ref<Node> buyWithGemsButton;
    Ref<Image> island;

private:
    const Machine* machine = nullptr;
};
