#pragma once

#include <string>

#include "framework/cheats/registry/cheat_class.h"
#include "framework/cheats/registry/cheat_definition.h"

namespace Brasswick::OrvelFramework::ReplayInputsSystem {

struct ReplaySystemCheats : ::OrvelFramework::Cheats::CheatDefinition {
    static ::OrvelFramework::Cheats::CheatClass Describe();

    static void ExecuteMacro(const std::string& macro);
    static void DownloadAndExecuteMacro(int idMacro);
    static void StartRecordingInputs();
    // Despite its name, it only stops a replay. Codes on the server rely on that.
    static void StopRecordingAndUpload();
    static void CancelRecording();  // What was recorded is kept.
};

}  // namespace Brasswick::OrvelFramework::ReplayInputsSystem
