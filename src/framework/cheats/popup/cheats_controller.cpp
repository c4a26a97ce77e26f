/*
 * Switches the popup between its sections and writes their results into one line of text. OnCreate
 * collects the sections and subscribes to them; OnStart then fills the dropdown in the same order,
 * so a dropdown index is also an index into the vector. Enabling and disabling the popup raise the
 * two static events.
 */
#include "framework/cheats/popup/cheats_controller.h"

#include "engine/widgets/dropdown.h"
#include "framework/cheats/cheats_manager.h"
#include "platform/device_facts.h"
#include "platform/preferences.h"

using OrvelFramework::Cheats::CheatsManager;
using platform::Prefs;

namespace {

// Held through RunLocal and not in a controller, so the static accessors need no instance.
struct PopupEvents {
    Event<> show;
    Event<> close;
};

}  // namespace

Event<>& CheatsController::OnShow() {
    return RunLocal<PopupEvents>().show;
}

Event<>& CheatsController::OnClose() {
    return RunLocal<PopupEvents>().close;
}

void CheatsController::OnCreate() {
    sectionsDropdown->onValueChanged.Subscribe(*this, &CheatsController::OnSectionDropdownChanged);
    if (ShowOnMenu) {
        // The presence of the key alone decides the state; its value is not read here.
        ShowOnMenu->SetOnWithoutNotify(Prefs().HasKey(CheatsManager::kPinKey));
        ShowOnMenu->onValueChanged.Subscribe(*this, &CheatsController::OnMenuToggleChanged);
    }
    sections = GetNode().GetAllInChildren<CheatsUISection>();
    for (const Ref<CheatsUISection> section : sections) {
        section->onResultChanged.Subscribe(*this, &CheatsController::OnSectionResultChanged);
    }
}

void CheatsController::OnStart() {
    std::vector<std::string> names;
    for (const Ref<CheatsUISection> section : sections) names.push_back(section->name);
    sectionsDropdown->SetOptions(std::move(names));
    // Opens the first section to show. With no sections there is no valid index, and at() in the
    // handler would throw.
    if (!sections.empty()) OnSectionDropdownChanged(sectionsDropdown->Value());
}

void CheatsController::OnEnable() {
    engine::log::Info("Open");
    OnShow().Raise();
}

void CheatsController::OnDisable() {
    engine::log::Info("Close");
    OnClose().Raise();
}

void CheatsController::OnSectionDropdownChanged(int sectionIndex) {
    // Empties the result line first, so a result of the previous section does not stay beside the
    // new one.
    OnSectionResultChanged("");
    // Nothing is open yet on the first call.
    if (lastOpenedSection) lastOpenedSection->Disable();
    lastOpenedSection = sections.at(sectionIndex);
    lastOpenedSection->Enable();
}

void CheatsController::OnSectionResultChanged(const std::string& result) {
    resultText->SetText("Cheat Result: " + result);
}

void CheatsController::OnMenuToggleChanged(bool selection) {
    if (selection) {
        Prefs().SetString(CheatsManager::kPinKey, platform::Facts().uniqueId);
        CheatsManager::OfRoot().ShowButtonInMenu();
    } else {
        Prefs().DeleteKey(CheatsManager::kPinKey);
        CheatsManager::OfRoot().HideButtonMenu();
    }
}
