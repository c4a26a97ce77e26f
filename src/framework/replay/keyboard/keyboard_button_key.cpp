/*
 * Turns a click on a key's button into the keyboard call that fits the key's kind. Character keys
 * hold their current character, which the keyboard changes when it switches case, so what is typed
 * matches the label.
 */
#include "framework/replay/keyboard/keyboard_button_key.h"

#include "engine/core/strings.h"

namespace Brasswick::OrvelFramework::ReplayInputsSystem {

void KeyboardButtonKey::OnStart() {
    // Puts the initial character on the label, which is otherwise written only when the character
    // changes.
    UpdateChar(Char);
    GetNode().Get<Button>()->onClick.Subscribe(*this, &KeyboardButtonKey::Press);
}

void KeyboardButtonKey::UpdateChar(char32_t value) {
    if (kind_ != Kind::Char) return;
    Char = value;
    GetNode().GetInChildren<Label>()->SetText(engine::ToUtf8(value));
}

void KeyboardButtonKey::Press() {
    switch (kind_) {
        case Kind::Char:
            return keyboard_->AddCharToInput(Char);
        case Kind::Space:
            return keyboard_->AddCharToInput(' ');
        case Kind::Backspace:
            return keyboard_->RemoveChar();
        case Kind::Mayus:
            return keyboard_->ToogleMayusMinusAllKeys();
        case Kind::Numbers:
            return keyboard_->EnableNumeric();
        case Kind::Alphabeth:
            return keyboard_->EnableAlphabetic();
        case Kind::Symbols:
            return keyboard_->EnableSymbols();
        // Enter closes the keyboard just as Hide does, and types no line break.
        case Kind::Enter:
        case Kind::Hide:
            return keyboard_->HideKeyBoard();
        case Kind::None:
            return;
    }
}

}  // namespace Brasswick::OrvelFramework::ReplayInputsSystem
