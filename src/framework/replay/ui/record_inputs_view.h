#pragma once

#include "engine/prelude.h"

namespace Brasswick::OrvelFramework::ReplayInputsSystem::UI {

// The floating record panel, and its dialog that uploads what was recorded.
class RecordInputsView : public Component {
public:
    void StartRecording();
    void StopRecording();
    void ChangeButton();  // Between the record button and the stop button.
    void SendAndUploadMacro();
    void DownloadMacro();
    void CancelMacro();

    // Clears the screen of the tool while a replay plays.
    void HandleUI(bool isReading);

    void OnCreate() override;
    void OnFrame() override;

    Ref<Node> topMenu;
    Ref<Node> recUI;
    Ref<Label> timer;
    Ref<Button> recButton;
    Ref<Button> stopRectButton;

    Ref<Node> menuMacros;
    Ref<InputField> macroId;
    Ref<Button> downloadMacroButton;

    Ref<Node> saveReplay;
    Ref<InputField> userName;
    Ref<InputField> descriptionFile;
    Ref<Button> uploadMacroButton;
    Ref<Button> cancelMacroButton;

private:
    static void GetIdOnUpload(int id);

    bool isRecording_ = false;  // Follows the buttons, not the recorder, which a cheat can start too.
};

}  // namespace Brasswick::OrvelFramework::ReplayInputsSystem::UI
