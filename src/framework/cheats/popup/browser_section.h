#pragma once

#include "framework/cheats/popup/cheats_ui_section.h"

// A section that lists groups, then the rows of the group that was opened, or whatever matches its filter.
class BrowserSection : public CheatsUISection {
public:
    void OnChangeFilter(const std::string& value);
    void OnClearFilter();

    void OnCreate() override;
    void OnEnable() override { OnReturnButtonClick(); }

    Ref<InputField> filterText;
    Ref<Button> filterClear;
    Ref<Button> returnButton;
    Ref<ScrollView> list;
    Template groupTemplate;  // A button with a label.

protected:
    static constexpr std::size_t kMostMatches = 15;

    // These fill the emptied list. The last two keep to the open group, if there is one.
    virtual void AddGroups() = 0;
    virtual void AddRows() = 0;
    virtual void AddMatches(const std::string& filter) = 0;
    virtual void OnGroupChanged() {}

    Node& AddGroupButton(const std::string& group);
    const std::optional<std::string>& OpenGroup() const { return openGroup_; }
    void OnReturnButtonClick() { Open(std::nullopt); }

private:
    void Open(std::optional<std::string> group);

    std::optional<std::string> openGroup_;
};
