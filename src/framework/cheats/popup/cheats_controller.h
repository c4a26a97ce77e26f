#pragma once

#include "framework/cheats/popup/cheats_ui_section.h"

// The cheat popup: it switches between the sections below its node, and keeps the result line and the QA pin.
class CheatsController : public Component {
public:
    static Event<>& OnShow();
    static Event<>& OnClose();

    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<Dropdown> sectionsDropdown;
    Ref<Label> resultText;
    Ref<Toggle> ShowOnMenu;  // Optional.

private:
    void OnSectionDropdownChanged(int sectionIndex);
    void OnSectionResultChanged(const std::string& result);
    void OnMenuToggleChanged(bool selection);

    Ref<CheatsUISection> lastOpenedSection;
    std::vector<Ref<CheatsUISection>> sections;
};
