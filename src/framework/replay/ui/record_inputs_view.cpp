/*
 * Runs the panel for recording macros. Its buttons drive the recorder, and after a stop the save
 * dialog can upload the macro that `SaveReplayInputs` holds; a macro's number can also be typed in
 * to download and play it. `OnCreate` wires the buttons and follows `OnReading`, so that the panel
 * hides while a replay plays and comes back when it ends.
 */
#include "framework/replay/ui/record_inputs_view.h"

#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "framework/cheats/cheats_manager.h"
#include "framework/replay/input/save_replay_inputs.h"
#include "framework/replay/input/write_replay_inputs.h"
#include "framework/replay/replay_system_cheats.h"
#include "framework/replay/script/read_replay_inputs.h"
#include "platform/dialogs.h"

namespace Brasswick::OrvelFramework::ReplayInputsSystem::UI {
namespace {

void Complain(const std::string& complaint) {
    engine::log::Warning("{}", complaint);
    platform::Dialogs().Toast(complaint, platform::ToastLength::Long);
}

}  // namespace

void RecordInputsView::OnCreate() {
    timer->SetText("0:00");
    uploadMacroButton->onClick.Subscribe(*this, &RecordInputsView::SendAndUploadMacro);
    downloadMacroButton->onClick.Subscribe(*this, &RecordInputsView::DownloadMacro);
    cancelMacroButton->onClick.Subscribe(*this, &RecordInputsView::CancelMacro);
    recButton->onClick.Subscribe(*this, &RecordInputsView::StartRecording);
    stopRectButton->onClick.Subscribe(*this, &RecordInputsView::StopRecording);
    // Both buttons get a second handler, which swaps one for the other.
    for (const Ref<Button> button : {recButton, stopRectButton}) {
        button->onClick.Subscribe(*this, &RecordInputsView::ChangeButton);
    }
    // Also while hidden, or a panel that a replay had cleared away would never come back.
    ReadReplayInputs::OnReading().Subscribe(*this, &RecordInputsView::HandleUI);
}

void RecordInputsView::OnFrame() {
    timer->SetText(WriteReplayInputs::Instance()->GetActualTimer());
    // The back press is asked for only when the dialog is open and the keyboard is closed, so
    // `TakeBackPress` must stay last in the test below.
    const bool dialogIsOnTop = saveReplay->IsActive() && !VirtualKeyBoard::Instance()->IsOpen();
    if (dialogIsOnTop && engine::input::TakeBackPress()) CancelMacro();
}

void RecordInputsView::StartRecording() {
    WriteReplayInputs::Instance()->StartRecording();
    saveReplay->SetActive(false);
}

void RecordInputsView::StopRecording() {
    WriteReplayInputs::Instance()->StopRecording();
    saveReplay->SetActive(true);
}

void RecordInputsView::ChangeButton() {
    // Flips on each click instead of asking the recorder. Only one of the two buttons is shown
    // after a click, so the clicks alternate.
    isRecording_ = !isRecording_;
    recButton->GetNode().SetActive(!isRecording_);
    menuMacros->SetActive(!isRecording_);
    stopRectButton->GetNode().SetActive(isRecording_);
}

void RecordInputsView::HandleUI(bool isReading) {
    // The reader raises true before it plays the first line, so the panel is hidden before a touch
    // is replayed.
    for (const Ref<Node> part : {saveReplay, recUI, topMenu, Ref(GetNode())}) part->SetActive(!isReading);
}

void RecordInputsView::SendAndUploadMacro() {
    const SaveReplayInputs& holder = *SaveReplayInputs::Instance();
    if (holder.IsReplayMacroEmpty()) return Complain("Macro is Empty");
    ::OrvelFramework::Cheats::CheatsManager::UploadMacro(userName->Text(), descriptionFile->Text(),
                                                         holder.GetCurrentMacro(), holder.dateTimeNow(), GetIdOnUpload);
}

// Called only after a successful upload, with the server's `insertId`. The cheats manager reports
// a failed reply itself.
void RecordInputsView::GetIdOnUpload(int id) {
    platform::Dialogs().Show(
        platform::Dialog{"Server Message", fmt::format("The Uploaded Macro ID is: {}", id), {{"Ok"}}});
}

void RecordInputsView::DownloadMacro() {
    const auto id = engine::ParseInt(macroId->Text());
    // Text that is not a whole number stops here, and no request is sent.
    if (!id) return Complain(fmt::format("\"{}\" is not the number of a macro", macroId->Text()));
    ReplaySystemCheats::DownloadAndExecuteMacro(*id);
}

void RecordInputsView::CancelMacro() {
    // Only hides the dialog; the recorded macro is not cleared here.
    saveReplay->SetActive(false);
}

}  // namespace Brasswick::OrvelFramework::ReplayInputsSystem::UI
