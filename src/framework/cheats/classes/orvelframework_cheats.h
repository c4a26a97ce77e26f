#pragma once

#include "framework/cheats/registry/cheat_definition.h"

namespace OrvelFramework::Cheats {

// The cheats that every game on the framework has.
struct OrvelframeworkCheats : CheatDefinition {
    static CheatClass Describe();

    static void OpenCheatsPopup();
    static void RunCheat(const std::string& cheat, const std::string& parameter = {});
    static void SubscribeUser(const std::string& email);  // A bare name gets the studio's mail domain.
    static void VerifyUser(const std::string& key);
    static void DownloadSnapshot(const std::string& key);
    static void ShowPointers(bool withCross = false);
    static void OpenCCPAPopup();
    static void OpenGDPRPopup();

private:
    static void SetGDPRTracking(bool value);
    static void SetCCPATracking(bool value);
    static void AnnounceClosing();
    static void QuitApp();
};

}  // namespace OrvelFramework::Cheats
