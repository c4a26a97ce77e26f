/*
 * Shows one variable in the editor for its type and records what the tester changes as text.
 * Initialize and AssignValue fill the widgets without notifications, so showing a value is not
 * taken for an edit. A real change goes through OnEdited, which has EditedText put the text
 * together from the widgets and markAsChanged store it in PendingEdits. The variable itself is not
 * written here; unticking the row removes the pending edit and shows the original value again.
 */
#include "framework/cheats/popup/variables/variable_ui_element.h"

#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/widgets/input_field.h"
#include "framework/cheats/popup/variables/pending_edits.h"
#include "platform/clipboard.h"

using namespace Brasswick::OrvelFramework;
using engine::DateTime;
using platform::Picker;

namespace {

// Neither pattern pads its numbers: 7 March 2024 at 09:05 is shown as "2024-3-7" and "9:5".
constexpr std::string_view kDatePattern = "yyyy-M-d";
constexpr std::string_view kTimePattern = "H:m";

InputField::Content ContentFor(TypeData type) {
    if (type == TypeData::Int) return InputField::Content::Integer;
    return type == TypeData::Float || type == TypeData::Double ? InputField::Content::Decimal
                                                               : InputField::Content::Any;
}

std::optional<DateTime> ParseDate(const std::string& text) {
    return DateTime::Parse(engine::Trim(text));
}

}  // namespace

void VariableUIElement::OnCreate() {
    FoldingRow::OnCreate();
    selected->onValueChanged.Subscribe(*this, &VariableUIElement::onSelectedToSave);
    BoolValue->onValueChanged.Subscribe(*this, &VariableUIElement::OnEdited);
    // The date and time labels are missing here because they change only through the picker, which
    // calls OnEdited itself.
    for (const Ref<InputField> field : {NoBoolValue, seconds, milliseconds}) {
        field->onValueChanged.Subscribe(*this, &VariableUIElement::OnEdited);
    }
    dateButton->onClick.Subscribe(*this, [this] { OpenPicker(Picker::Kind::Date); });
    timeButton->onClick.Subscribe(*this, [this] { OpenPicker(Picker::Kind::Time); });
}

void VariableUIElement::Initialize(const VariableBase& variable, bool collectionName,
                                   const std::optional<std::string>& newValue) {
    varType = variable.IdType();
    idVariable = variable.IdVariable();
    originalValue = variable.Value();
    defaultValue = variable.DefaultValue();

    const bool isDate = varType == TypeData::DateTime;
    const bool isBool = varType == TypeData::Bool;
    const std::string name = collectionName ? variable.FullPath() : variable.NameVariable();
    GetNode().SetName(variable.NameVariable());
    // The title carries the stored value, as in "gems (5)", and keeps it while another is being
    // edited. A date's title is the name alone.
    title->SetText(isDate ? name : name + " (" + originalValue + ")");
    description->SetText(variable.Description());

    Date->SetActive(isDate);
    Bool->SetActive(isBool);
    // The plain text field serves every type but dates and booleans. OnClickPasteValue relies on
    // this node's state to tell them apart.
    NoBool->SetActive(!isDate && !isBool);
    NoBoolValue->content = ContentFor(varType);
    NoBoolDefValue->SetText(defaultValue);
    DateDefValue->SetText(defaultValue);
    BoolDefValue->SetOnWithoutNotify(engine::ParseBool(defaultValue).value_or(false));

    // A stored value of the wrong type is reported but still shown, so that it can be corrected.
    if (!ParseAs(varType, originalValue)) {
        engine::log::Warning("{} holds \"{}\", which is not of its type", variable.FullPath(), originalValue);
    }
    AssignValue(originalValue);
    if (newValue) AssignValue(*newValue);
    ShowPending(newValue.has_value());
}

// The counterpart of EditedText: it spreads one text over the widgets. A boolean that cannot be
// read shows as false.
void VariableUIElement::AssignValue(const std::string& value) {
    if (varType == TypeData::Bool) return BoolValue->SetOnWithoutNotify(engine::ParseBool(value).value_or(false));
    if (varType != TypeData::DateTime) return NoBoolValue->SetTextWithoutNotify(value);

    // An unreadable date falls back to the original value, and if that is unreadable too, to a
    // default DateTime.
    const DateTime date = ParseDate(value).value_or(ParseDate(originalValue).value_or(DateTime()));
    dateText->SetText(date.ToString(kDatePattern));
    timeText->SetText(date.ToString(kTimePattern));
    seconds->SetTextWithoutNotify(date.ToString("s"));
    milliseconds->SetTextWithoutNotify(date.ToString("fff"));
}

// Builds the text that gets saved or copied. A date shown as "2024-3-7", "9:5", 4 seconds and 5
// milliseconds becomes "2024-3-7 9:5:4.005".
std::string VariableUIElement::EditedText() const {
    if (varType == TypeData::Bool) return engine::ToText(BoolValue->IsOn());
    if (varType != TypeData::DateTime) return NoBoolValue->Text();
    // Padded, or 5 milliseconds would be read back as half a second.
    return fmt::format("{} {}:{}.{:0>3}", dateText->Text(), timeText->Text(), seconds->Text(), milliseconds->Text());
}

void VariableUIElement::markAsChanged(const std::string& text) {
    ShowPending(true);
    PendingEdits::OfThisRun().Set(idVariable, text);
}

void VariableUIElement::onSelectedToSave(bool ticked) {
    // Only unticking has work to do; the tick itself is set by ShowPending, without a
    // notification.
    if (ticked) return;
    ShowPending(false);
    PendingEdits::OfThisRun().Remove(idVariable);
    // Restores the widgets silently; a notification would record the original value as a new edit.
    AssignValue(originalValue);
}

void VariableUIElement::ShowPending(bool pending) {
    selected->SetOnWithoutNotify(pending);
    // The toggle can be clicked only while an edit is pending, so a tester can untick it but not
    // tick it.
    selected->SetInteractable(pending);
}

void VariableUIElement::OpenPicker(Picker::Kind kind) {
    // Replaces just the half that was picked and leaves the other label alone. No handler is
    // subscribed to the labels, so the edit has to be recorded explicitly.
    const auto onPicked = [this, kind](DateTime picked) {
        const bool isDate = kind == Picker::Kind::Date;
        (isDate ? dateText : timeText)->SetText(picked.ToString(isDate ? kDatePattern : kTimePattern));
        OnEdited();
    };
    // Joins both labels so that the picker opens on what is shown, pending edit included. Seconds
    // are left out, as they have fields of their own.
    const DateTime shown = ParseDate(dateText->Text() + " " + timeText->Text()).value_or(DateTime());
    platform::Dialogs().Show(Picker{.kind = kind, .initial = shown, .onPicked = OwnedBy(*this, onPicked)});
}

// Copies what the widgets show, which may be an edit not yet saved.
void VariableUIElement::OnClickCopyValue() {
    platform::Clipboard().SetText(EditedText());
}

void VariableUIElement::OnClickCopyDefault() {
    platform::Clipboard().SetText(defaultValue);
}

void VariableUIElement::OnClickPasteValue() {
    const std::string text = platform::Clipboard().Text();
    const bool hasTextField = NoBool->IsActive();
    // A text field can display any text, and a wrong one is refused on saving. The date and
    // boolean editors would replace an unreadable text by a fallback value, so such a paste is
    // ignored.
    if (!hasTextField && !ParseAs(varType, engine::Trim(text))) return;
    AssignValue(text);
    // AssignValue raises no event, so the paste is recorded as an edit here.
    OnEdited();
}
