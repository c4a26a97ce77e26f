/*
 * Rebuilds one list from scratch whenever the filter or the open group changes. Opening a group
 * and returning from it both clear the filter and pass through OnChangeFilter, which chooses the
 * fill method of the subclass that runs. A filter with text takes precedence over the plain list
 * of groups or rows.
 */
#include "framework/cheats/popup/browser_section.h"

#include "engine/widgets/input_field.h"
#include "engine/widgets/scroll_view.h"

void BrowserSection::OnCreate() {
    CheatsUISection::OnCreate();
    filterText->onValueChanged.Subscribe(*this, &BrowserSection::OnChangeFilter);
    filterClear->onClick.Subscribe(*this, &BrowserSection::OnClearFilter);
    returnButton->onClick.Subscribe(*this, &BrowserSection::OnReturnButtonClick);
}

void BrowserSection::OnChangeFilter(const std::string& value) {
    filterClear->GetNode().SetActive(!value.empty());
    list->content->DestroyChildren();
    list->ScrollTo(0);
    if (!value.empty()) return AddMatches(value);
    openGroup_ ? AddRows() : AddGroups();
}

void BrowserSection::OnClearFilter() {
    // Set without notifying because the handler is called directly below; otherwise the list would
    // be filled twice.
    filterText->SetTextWithoutNotify("");
    OnChangeFilter("");
}

Node& BrowserSection::AddGroupButton(const std::string& group) {
    Node& node = groupTemplate.Instantiate(*list->content)->SetName(group);
    node.GetInChildren<Label>()->SetText(group);
    node.Get<Button>()->onClick.Subscribe(*this, [this, group] { Open(group); });
    return node;
}

// The group arrives by value, so the name outlives the clicked button that supplied it, which is
// destroyed when the list is emptied.
void BrowserSection::Open(std::optional<std::string> group) {
    openGroup_ = std::move(group);
    const std::string caption = openGroup_ ? "< Return from \"" + *openGroup_ + "\"" : "< Return";
    returnButton->GetNode().GetInChildren<Label>()->SetText(caption);
    returnButton->SetInteractable(openGroup_.has_value());
    OnClearFilter();
    OnGroupChanged();
}
