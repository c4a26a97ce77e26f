#pragma once

#include "framework/cheats/popup/folding_row.h"
#include "framework/variables/variable_base.h"
#include "platform/dialogs.h"

// The row of one variable, with the editor for its type. It unfolds into buttons for the clipboard.
class VariableUIElement : public FoldingRow {
public:
    // `newValue` is its pending edit, if it has one.
    void Initialize(const Brasswick::OrvelFramework::VariableBase& variable, bool collectionName,
                    const std::optional<std::string>& newValue);
    void markAsChanged(const std::string& text);

    void OnClickCopyValue();
    void OnClickPasteValue();
    void OnClickCopyDefault();

    void OnCreate() override;

    Ref<Label> title;
    Ref<Label> description;
    Ref<Toggle> selected;  // Ticked while an edit is pending; unticking it discards the edit.

    Ref<Node> NoBool;
    Ref<InputField> NoBoolValue;
    Ref<Label> NoBoolDefValue;

    Ref<Node> Date;
    Ref<Button> dateButton;
    Ref<Label> dateText;
    Ref<Button> timeButton;
    Ref<Label> timeText;
    Ref<InputField> seconds;
    Ref<InputField> milliseconds;
    Ref<Label> DateDefValue;

    Ref<Node> Bool;
    Ref<Toggle> BoolValue;
    Ref<Toggle> BoolDefValue;

private:
    void AssignValue(const std::string& value);  // Shows it; that is no edit.
    std::string EditedText() const;
    void OnEdited() { markAsChanged(EditedText()); }
    void onSelectedToSave(bool ticked);
    void ShowPending(bool pending);
    void OpenPicker(platform::Picker::Kind kind);

    Brasswick::OrvelFramework::TypeData varType{};
    Brasswick::OrvelFramework::Guid idVariable;
    std::string originalValue;
    std::string defaultValue;
};
