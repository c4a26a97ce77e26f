/*
 * Lets the player edit a selected field through a display of the keyboard's own. Showing copies
 * the field's settings and text into the display, and keys then type there. Hiding writes the text
 * back and reports the end of the edit, which the recorder listens for. The edited field keeps its
 * old text until then, unless SetInputFieldSelected() is called earlier.
 */
#include "framework/replay/keyboard/virtual_key_board.h"

#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/input/pointers.h"
#include "framework/replay/keyboard/keyboard_button_key.h"

namespace Brasswick::OrvelFramework::ReplayInputsSystem {

void VirtualKeyBoard::OnCreate() {
    Instance();  // Found now, while its canvas is still active.
    GetNode().SetScale(0);
    if (InputFieldDisplay) InputFieldDisplay->onSubmit.Subscribe(*this, &VirtualKeyBoard::HideKeyBoard);
}

void VirtualKeyBoard::OnFrame() {
    if (!open_) return;
    if (engine::input::TakeBackPress()) return HideKeyBoard();
    // A key takes the selection; the display needs it back for its caret, and for the keys of a real keyboard.
    if (!InputFieldDisplay->IsFocused()) InputFieldDisplay->Focus();
}

void VirtualKeyBoard::ShowKeyBoard() {
    const Ref<InputField> field = engine::pointers::Selected().As<InputField>();
    // While open, the selection may be the display itself, which must not become the edited field.
    if (!field || open_) return;
    inputFieldSelected_ = field;
    field->holdSoftKeyboard = true;
    InputFieldDisplay->content = field->content;
    InputFieldDisplay->characterLimit = field->characterLimit;
    InputFieldDisplay->placeholder->SetText(field->placeholder ? field->placeholder->Text() : "");
    InputFieldDisplay->SetText(field->Text());
    SetOpen(true);
    InputFieldDisplay->Focus();
}

void VirtualKeyBoard::HideKeyBoard() {
    if (!open_) return;
    // Makes the letters the page that shows at the next opening.
    EnableAlphabetic();
    // Must come before the event below, since the recorder ignores an end of edit while the
    // keyboard is open.
    SetOpen(false);
    // The field needs its new text before its listeners are told.
    SetInputFieldSelected();
    if (const Ref<InputField> field = std::exchange(inputFieldSelected_, nullptr)) {
        field->holdSoftKeyboard = false;
        field->onEndEdit.Raise(std::string(field->Text()));
    }
}

// Typed rather than set, so that the display accepts only what the edited field would.
void VirtualKeyBoard::AddCharToInput(char32_t valueChar) {
    InputFieldDisplay->OnText(engine::ToUtf8(valueChar));
}

void VirtualKeyBoard::RemoveChar() {
    InputFieldDisplay->OnText("\b");
}

void VirtualKeyBoard::SetInputFieldSelected() {
    if (inputFieldSelected_) inputFieldSelected_->SetText(InputFieldDisplay->Text());
}

void VirtualKeyBoard::ToogleMayusMinusAllKeys() {
    upperCase_ = !upperCase_;
    for (const auto key : GetNode().GetAllInChildren<KeyboardButtonKey>(Search::ActiveOnly)) {
        const std::string text = engine::ToUtf8(key->Char);
        // A key holds one code point, so just the first of the converted text is kept.
        key->UpdateChar(engine::ToCodePoints(upperCase_ ? engine::ToUpper(text) : engine::ToLower(text))[0]);
    }
}

void VirtualKeyBoard::SetOpen(bool open) {
    open_ = open;
    GetNode().SetScale(open ? ScaleAnim : 0);
    BackgroundPanel->SetActive(open);
    GetNode().Parent()->SetActive(open);
}

void VirtualKeyBoard::ShowPage(const std::vector<Ref<Node>>& shown) {
    // Pages are told apart by address, so `shown` has to be one of these three members; a copy
    // would hide all the lines.
    for (const auto* page : {&AlphabeticLines, &NumericLines, &SymbolsLines}) {
        for (const Ref<Node> line : *page) line->SetActive(page == &shown);
    }
}

void KeyboardOpener::OnLateFrame() {
    for (const engine::Touch& touch : engine::input::RealTouches()) {
        // Opened any earlier in the frame, the keyboard would make the recorder drop this very
        // tap. Taps that leave no field selected are ignored by ShowKeyBoard().
        if (touch.phase == engine::TouchPhase::Ended) VirtualKeyBoard::Instance()->ShowKeyBoard();
    }
}

}  // namespace Brasswick::OrvelFramework::ReplayInputsSystem
