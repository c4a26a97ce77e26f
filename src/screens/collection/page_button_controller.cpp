/*
 * Keeps one page button's number and state and mirrors them in its nodes. A tap hands the number
 * to onTapAction and leaves the selecting to whoever set that action.
 */
#include "screens/collection/page_button_controller.h"

#include "services/audio/audio_manager.h"

void PageButtonController::SetPageNum(int number) {
    pageNum_ = number;
    if (pageText) pageText->SetText(std::to_string(number));
}

void PageButtonController::SetSelected(bool isSelected) {
    isSelected_ = isSelected;
    selected->SetActive(isSelected);
    unselected->SetActive(!isSelected);
    pageButton->SetEnabled(!isSelected);
}

void PageButtonController::SetChecklistPage(bool isChecklistPage) {
    isChecklistPage_ = isChecklistPage;
    // The icon takes the number's place, so a button without an icon goes on showing its number.
    if (!checklistIcon) return;
    checklistIcon->SetActive(isChecklistPage);
    if (pageText) pageText->SetEnabled(!isChecklistPage);
}

void PageButtonController::SetShowChecklistPageNum(bool show) {
    if (checklistPageText) checklistPageText->GetNode().SetActive(show);
}

void PageButtonController::OnTap() {
    PlaySound("OpenPopup");
    // Without an action the tap only makes its sound, and the mark for new content stays.
    if (!onTapAction) return;
    onTapAction(pageNum_);
    HideNewContent();
}

void PageButtonController::ShowNewContent() {
    if (NewContent) NewContent->SetActive(true);
}

void PageButtonController::HideNewContent() {
    if (NewContent) NewContent->SetActive(false);
}
