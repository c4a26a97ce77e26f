/*
 * Keeps an edited UTF-8 string and mirrors it in a label and a placeholder. Typed bytes are
 * filtered into a copy of the text, which SetText then stores and announces once. Focus is not
 * stored here: it is whatever `pointers` reports as selected.
 */
#include "engine/widgets/input_field.h"

#include "engine/input/pointers.h"

namespace engine {
namespace {

bool StartsCharacter(char byte) {
    // In UTF-8 the later bytes of a character look like 10xxxxxx, so of the two bytes C3 A9 only
    // C3 counts.
    return (byte & 0xc0) != 0x80;
}

void DropLastCharacter(std::string& text) {
    while (!text.empty() && !StartsCharacter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace

void InputField::SetText(std::string text) {
    if (text == text_) return;
    SetTextWithoutNotify(text);
    onValueChanged.Raise(text);
}

void InputField::SetTextWithoutNotify(std::string text) {
    text_ = std::move(text);
    Show();
}

bool InputField::IsFocused() const {
    return pointers::Selected().Get() == this;
}

void InputField::Focus() {
    pointers::Select(this);
}

void InputField::OnDisable() {
    if (IsFocused()) pointers::Select(nullptr);
}

void InputField::OnSelect() {
    Show();
    onSelect.Raise();
}

void InputField::OnDeselect() {
    Show();
    // Passes a copy, so a listener that sets the text does not change the argument under the
    // others.
    onEndEdit.Raise(std::string(text_));
}

bool InputField::Accepts(char byte, const std::string& text) const {
    // Without the cast, bytes above 0x7F could be negative and accented letters would be refused.
    if (content == Content::Any) return static_cast<unsigned char>(byte) >= ' ';
    if (byte == '.') return content == Content::Decimal && text.find('.') == std::string::npos;
    return (byte >= '0' && byte <= '9') || (byte == '-' && text.empty());
}

void InputField::OnText(std::string_view typed) {
    std::string text = text_;
    for (const char byte : typed) {
        // Accepts refuses the backspace itself, so it only deletes.
        if (byte == '\b') DropLastCharacter(text);
        if (Accepts(byte, text)) text += byte;
    }
    while (characterLimit > 0 && std::ranges::count_if(text, StartsCharacter) > characterLimit) DropLastCharacter(text);
    // The text is stored before the selection is cleared, so that whoever hears of the end of
    // editing reads the final text.
    SetText(text);
    if (!typed.ends_with('\n')) return;
    pointers::Select(nullptr);
    onSubmit.Raise(text);
}

void InputField::Show() {
    if (label) label->SetText(IsFocused() ? text_ + "|" : text_);
    if (placeholder) placeholder->SetEnabled(text_.empty() && !IsFocused());
}

}  // namespace engine
