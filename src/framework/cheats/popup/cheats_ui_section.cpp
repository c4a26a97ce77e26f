/*
 * Passes results raised by the cheat system on to the section's own listeners.
 */
#include "framework/cheats/popup/cheats_ui_section.h"

#include "framework/cheats/cheats_manager.h"

void CheatsUISection::OnCreate() {
    OrvelFramework::Cheats::CheatsManager::OnResultNotifyCheatSystem().Subscribe(*this, &CheatsUISection::NotifyResult);
}
