#pragma once

#include "engine/prelude.h"

class PopupDebugController;

// One action for the game's debug popup.
struct DebugObject {
    std::string title;
    std::string description;
    std::function<void()> funct;
};

// A row of that popup. It runs its action and lights the popup's mark of success or of failure.
class DebugItem : public Component {
public:
    void Init(const DebugObject& debugObject);

    Ref<Label> title;
    Ref<Label> description;
    Ref<Button> button;

private:
    void Run(const std::function<void()>& action);

    Ref<PopupDebugController> pdbc;
};
