#pragma once

#include <string>

#include "engine/input/touch_target.h"
#include "engine/widgets/label.h"

namespace engine {

// One line of text. It takes what is typed from the moment it is touched until something else is.
class InputField : public TouchTarget {
public:
    enum class Content { Any, Integer, Decimal };

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;  // On leaving the field, the return key included.
    Event<const std::string&> onSubmit;   // The return key only.
    Event<> onSelect;
    Ref<Label> label;
    Ref<Label> placeholder;
    Content content = Content::Any;
    int characterLimit = 0;         // 0 for none.
    bool holdSoftKeyboard = false;  // Someone else provides the keys; a phone would not show its own.

    const std::string& Text() const { return text_; }
    void SetText(std::string text);  // Raises onValueChanged when that is a change.
    void SetTextWithoutNotify(std::string text);
    bool IsFocused() const;
    void Focus();

    bool IsControl() const override { return true; }
    void OnCreate() override { Show(); }
    void OnDisable() override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnText(std::string_view typed) override;

private:
    bool Accepts(char byte, const std::string& text) const;
    void Show();

    std::string text_;
};

}  // namespace engine
