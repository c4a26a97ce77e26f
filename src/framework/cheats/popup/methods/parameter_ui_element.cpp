/*
 * Shows a toggle for a Boolean and a text field for other types, and turns either into a
 * CheatValue. The type stored by Initialize decides which widget is read and how its text is
 * parsed. The toggle's state is also written out as text first, so both widgets share one parser.
 */
#include "framework/cheats/popup/methods/parameter_ui_element.h"

#include "engine/core/format.h"
#include "engine/widgets/input_field.h"

using namespace OrvelFramework::Cheats;

namespace {

// Ties a short type name to what the text field accepts and the hint it shows.
struct TextInput {
    std::string_view type;
    InputField::Content content;
    const char* placeholder;
};

constexpr TextInput kTextInputs[]{{"Int32", InputField::Content::Integer, "int"},
                                  {"Double", InputField::Content::Decimal, "double"},
                                  {"Single", InputField::Content::Decimal, "float"},
                                  {"String", InputField::Content::Any, "string"},
                                  {"DateTime", InputField::Content::Any, "yyyy-MM-dd HH:mm"}};

}  // namespace

void ParameterUIElement::Initialize(const std::string& shortType, const std::string& name) {
    type = shortType;
    GetNode().SetName(name);
    title->SetText(name);
    boolParameter->GetNode().SetActive(IsBool());
    noBoolParameter->GetNode().SetActive(!IsBool());
    for (const TextInput& input : kTextInputs) {
        // A type with no entry in the table leaves the field's content and placeholder as they
        // were.
        if (input.type != type) continue;
        noBoolParameter->content = input.content;
        noBoolParameter->placeholder->SetText(input.placeholder);
    }
    // Has to come after the loop, because the reset text depends on the content chosen there.
    ResetValues();
}

std::optional<CheatValue> ParameterUIElement::GetObjectValue() const {
    return ParseCheatValue(FullTypeName(type), GetStringValue());
}

std::string ParameterUIElement::GetStringValue() const {
    return IsBool() ? engine::ToText(boolParameter->IsOn()) : noBoolParameter->Text();
}

void ParameterUIElement::ResetValues() {
    boolParameter->SetOn(false);
    noBoolParameter->SetText(noBoolParameter->content == InputField::Content::Any ? "" : "0");
}
