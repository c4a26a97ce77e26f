#pragma once

#include "framework/replay/keyboard/virtual_key_board.h"

namespace Brasswick::OrvelFramework::ReplayInputsSystem {

// One key of the virtual keyboard, on the node of its button.
class KeyboardButtonKey : public Component {
public:
    enum class Kind { None, Char, Backspace, Enter, Mayus, Space, Numbers, Alphabeth, Symbols, Hide };

    KeyboardButtonKey(VirtualKeyBoard& keyboard, Kind kind, char32_t character = 0)
        : Char(character), keyboard_(keyboard), kind_(kind) {}

    void UpdateChar(char32_t value);  // Only a character key takes it.

    void OnStart() override;

    char32_t Char;

private:
    void Press();

    Ref<VirtualKeyBoard> keyboard_;
    Kind kind_;
};

}  // namespace Brasswick::OrvelFramework::ReplayInputsSystem
