#pragma once

#include <vector>

#include "engine/prelude.h"
#include "engine/widgets/input_field.h"
#include "foundation/singleton.h"

namespace Brasswick::OrvelFramework::ReplayInputsSystem {

// An on-screen keyboard made of the game's own buttons. It types into its display, and hands the text to the edited
// field when it closes. Its parent node is its canvas, which is active only while it is open.
class VirtualKeyBoard : public Singleton<VirtualKeyBoard> {
public:
    void ShowKeyBoard();  // For the selected input field, if there is one.
    void HideKeyBoard();
    bool IsOpen() const { return open_; }

    void AddCharToInput(char32_t valueChar);
    void RemoveChar();
    void SetInputFieldSelected();

    // Switches the case of the keys on the page that is showing.
    void ToogleMayusMinusAllKeys();
    void EnableAlphabetic() { ShowPage(AlphabeticLines); }
    void EnableNumeric() { ShowPage(NumericLines); }
    void EnableSymbols() { ShowPage(SymbolsLines); }

    Ref<Canvas> VkCanvas() const { return GetNode().Parent()->Get<Canvas>(); }

    void OnCreate() override;
    void OnFrame() override;

    // The field that a script's Field line belongs to; the recorder and the virtual touches set it.
    Ref<InputField> tmpField;

    Ref<InputField> InputFieldDisplay;
    Ref<Node> BackgroundPanel;
    std::vector<Ref<Node>> AlphabeticLines;
    std::vector<Ref<Node>> NumericLines;
    std::vector<Ref<Node>> SymbolsLines;
    float ScaleAnim = 1;

private:
    void SetOpen(bool open);
    void ShowPage(const std::vector<Ref<Node>>& shown);

    Ref<InputField> inputFieldSelected_;
    bool upperCase_ = false;
    bool open_ = false;
};

// While enabled, opens the keyboard whenever a real finger taps an input field.
class KeyboardOpener : public Component {
public:
    void OnLateFrame() override;  // After the recorder has seen the tap.
};

}  // namespace Brasswick::OrvelFramework::ReplayInputsSystem
