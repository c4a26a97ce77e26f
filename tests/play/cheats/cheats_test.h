#pragma once

#include "framework/cheats/cheats_manager.h"
#include "framework/cheats/registry/cheat_definition.h"
#include "support/play_test.h"
#include "support/test_server.h"

// The game with a rewards server and a cheats server, which know only the unlock code until a test teaches them more.
class CheatsTest : public PlayTest {
protected:
    using CheatsManager = OrvelFramework::Cheats::CheatsManager;
    using Bundle = OrvelFramework::Cheats::CheatDefinition::cheat;
    using Call = OrvelFramework::Cheats::CheatMethodInvokeInfo;

    static constexpr const char* kApi = "/api/v2/cheats/game";

    CheatsTest();

    Profile Connected() const;
    // Starts on a device that has redeemed the unlock code before, and opens a tool of the cheat popup.
    void StartTool(const std::string& tool);

    static Call CallOf(const std::string& method,
                       const std::vector<OrvelFramework::Cheats::CheatValue>& arguments = {});
    void ServeCheat(const std::string& code, const Bundle& bundle);

    void OpenCodeField();
    void Redeem(const std::string& text);
    void OpenTool(const std::string& tool);  // By the QA button, unless the popup is open.
    void Fill(const std::string& field, const std::string& text);
    static std::vector<std::string> Toasts();
    static std::string Variable(const std::string& path);
    static void SetVariable(const std::string& path, const std::string& text);

    TestServer rewardsServer;
    TestServer cheatsServer;
};
