/*
 * Offers the replay system as cheats. A table ties each cheat's name, id, text and parameter names
 * to a static function, and each function hands its work to the reader, the recorder or the cheats
 * manager, so no state is kept here. A downloaded macro takes the longest way: request, reply,
 * `GetMacro`, then the reader.
 */
#include "framework/replay/replay_system_cheats.h"

#include "framework/cheats/cheats_manager.h"
#include "framework/replay/input/write_replay_inputs.h"
#include "framework/replay/script/read_replay_inputs.h"
#include "platform/dialogs.h"

namespace Brasswick::OrvelFramework::ReplayInputsSystem {
namespace {

using namespace ::OrvelFramework::Cheats;

void GetMacro(const CheatsManager::Macro& macro) {
    platform::Dialogs().Toast(fmt::format("The Macro {} is Playing...", macro.idMacro), platform::ToastLength::Long);
    // The script is passed by value, because the reader goes on working on it in a routine after
    // this reference has gone.
    ReadReplayInputs::Instance()->StartReadingMacro(macro.macro);
}

}  // namespace

CheatClass ReplaySystemCheats::Describe() {
    return {"ReplaySystemCheats",
            {"EF1E027B-DC41-47D2-9BFA-88DC03D79D99",
             "Contains the cheats for any Orvelframework based game / CRUD Replay System"},
            {MakeCheat("ExecuteMacro", &ExecuteMacro,
                       {"6DFD97FE-C2CF-4DFB-9D6D-D72707B4BE42", "ExecuteMacro: Execute macro from Text File", true},
                       {{"macro"}}),
             MakeCheat("DownloadAndExecuteMacro", &DownloadAndExecuteMacro,
                       {"CBD7ADBA-6FBA-435E-ABA7-11B40752F233", "DownloadAndExecuteMacro: Execute macro from Text File",
                        true},
                       {{"idMacro"}}),
             MakeCheat("StartRecordingInputs", &StartRecordingInputs,
                       {"00D14622-AEF0-4316-97C3-564EC40B1314",
                        "StartRecordingInputs: Start Record and Write inputs to Text File", true}),
             MakeCheat("StopRecordingAndUpload", &StopRecordingAndUpload,
                       {"D11F0346-152B-4C7E-9C9F-AA34A68C7BB5",
                        "StopRecordingAndUpload: Stop Recording inputs and Upload to server", true}),
             MakeCheat("CancelRecording", &CancelRecording,
                       {"CEFBB076-D615-4917-B9EC-137FA313D6AA", "CancelRecording: Cancel Recording", true})}};
}

void ReplaySystemCheats::ExecuteMacro(const std::string& macro) {
    // `macro` is the text of the script, not the path of a file: the reader splits this very
    // string into lines.
    ReadReplayInputs::Instance()->StartReadingFile(macro);
}

void ReplaySystemCheats::DownloadAndExecuteMacro(int idMacro) {
    // `GetMacro` runs only when the download succeeds; the manager itself reports a failed reply.
    CheatsManager::DownloadMacro(idMacro, GetMacro);
}

void ReplaySystemCheats::StartRecordingInputs() {
    WriteReplayInputs::Instance()->StartRecording();
}

void ReplaySystemCheats::StopRecordingAndUpload() {
    // Also drops a macro that is still being cut into lines, and raises `OnReading` with false
    // even when nothing was playing.
    ReadReplayInputs::Instance()->StopReadingFile();
}

void ReplaySystemCheats::CancelRecording() {
    WriteReplayInputs::Instance()->StopRecording();
}

}  // namespace Brasswick::OrvelFramework::ReplayInputsSystem
