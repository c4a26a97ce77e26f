/*
 * Shared ground of the cheat tests: it points the game at two local servers, teaches them replies
 * and works the popup's fields and tools. Routes are best set before the code that asks for them
 * is redeemed. The rewards server refuses by default, which lets a code go on to the cheats
 * server.
 */
#include "play/cheats/cheats_test.h"

#include "engine/core/json.h"
#include "engine/core/lists.h"
#include "framework/cheats/registry/cheat_method_invoker.h"
#include "framework/variables/save_manager.h"
#include "platform/call_recorder.h"

using namespace OrvelFramework::Cheats;
using Brasswick::OrvelFramework::SaveManager;

CheatsTest::CheatsTest() {
    rewardsServer.Route("/api/claimV2/", R"({"success":0,"message":"unknown"})");
    ServeCheat("ñunlocktool", {.Methods = {CallOf("OpenCheatsPopup")}});
}

Profile CheatsTest::Connected() const {
    return Profile()
        .TutorialDone()
        .Setting("servers.rewards", rewardsServer.Url())
        .Setting("servers.cheats", cheatsServer.Url());
}

void CheatsTest::StartTool(const std::string& tool) {
    StartWith(Connected().Pref("CEMS", R"({"ñunlocktool":1})"));
    CheatsManager::OfRoot().OpenCheatsMenu();
    // Pinning puts the QA button into the menu, by which OpenTool comes back after the popup is
    // closed or the game restarted.
    Tap("CheatsPopup/Pin");
    OpenTool(tool);
}

CheatsTest::Call CheatsTest::CallOf(const std::string& method, const std::vector<CheatValue>& arguments) {
    for (const CheatMethodInfo& cheat : CheatMethodInvoker::GetAllCheatMethods()) {
        if (cheat.methodName == method) return CheatMethodInvoker::GetInvokeInfo(cheat, arguments);
    }
    throw std::invalid_argument("No cheat is called " + method);
}

void CheatsTest::ServeCheat(const std::string& code, const Bundle& bundle) {
    // The bundle travels as JSON text inside the reply's own JSON, so it is encoded twice.
    const CheatDefinition::CheatResponse reply{{.success = 1}, {engine::ToJsonText(bundle)}};
    cheatsServer.Route(kApi + ("/redeem/" + code), engine::ToJsonText(reply));
}

void CheatsTest::OpenCodeField() {
    Tap("MenuButton");
    Tap("SettingsButton");
    Tap("PopupSettings/Codes");
}

void CheatsTest::Redeem(const std::string& text) {
    constexpr double kUntilNotBusy = 2;
    // Lets the field finish with the code before, as tests redeem several in a row.
    Step(kUntilNotBusy);
    Fill("PopupPasscode/Code", text);
    Tap("PopupPasscode/Redeem");
}

void CheatsTest::OpenTool(const std::string& tool) {
    if (!CanTap("CheatsPopup/Tools")) {
        Tap("MenuButton");
        Tap("QaButton");
    }
    // The position in this list is the number of the choice tapped, so it must keep the order of
    // the popup's own menu.
    const std::vector<std::string> tools{"Cheats", "Variables", "Time", "Snapshots", "Replay Tool", "Links"};
    Tap("CheatsPopup/Tools");
    Tap("Tools/Choice" + std::to_string(engine::IndexOf(tools, tool)));
}

void CheatsTest::Fill(const std::string& field, const std::string& text) {
    constexpr int kLongestText = 80;
    Tap(field);
    // The backspaces erase what the field holds, up to 80 letters; anything longer would leave a
    // rest in front of the new text.
    game->Type(std::string(kLongestText, '\b') + text);
    game->Frame();
}

std::vector<std::string> CheatsTest::Toasts() {
    // Taking empties the record, so a second call returns only newer toasts.
    return platform::Calls().Take(platform::CallKind::Toast);
}

std::string CheatsTest::Variable(const std::string& path) {
    return SaveManager::GetPersistentVariableBase(path)->Value();
}

void CheatsTest::SetVariable(const std::string& path, const std::string& text) {
    SaveManager::GetPersistentVariableBase(path)->SetValueText(text);
}
