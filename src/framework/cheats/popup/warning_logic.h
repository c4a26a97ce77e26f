#pragma once

#include "engine/prelude.h"

// A message over a section, with up to two answers. Use it as SetTexts, SetCallBacks, ShowWarning.
class WarningLogic : public Component {
public:
    // An empty option hides its button.
    void SetTexts(const std::string& text, const std::string& option1, const std::string& option2);
    void SetCallBacks(std::function<void()> yesAction, std::function<void()> noAction = {});
    void ShowWarning();
    void CloseWarning();
    // Replaces whatever is shown by a message with at most one button, which closes it.
    void Tell(const std::string& text, const std::string& option = "OK");

    Ref<Label> message;
    Ref<Button> yes;
    Ref<Button> no;
};
