/*
 * Builds two pairs of popups about the same conflict. BuildQuestionsAfterSignIn adds its pair to
 * the popups: a choice between the saves, and a notice whose one button quits.
 * BuildQuestionsAtLoad puts its pair on the canvas, each as a hidden child of its controller's
 * node, and links the choice to its confirmation. FillChoice gives both choices the same buttons
 * and picture, while the handlers come from the controller passed in.
 */
#include "scenes/shell/save_conflict_popups.h"

#include "scenes/shell/phrases.h"
#include "scenes/shell/question.h"
#include "ui/cloud/popup_conflicting_data_controller.h"
#include "ui/cloud/popup_online_saved_data.h"

namespace {

const theme::Words kChoiceTitle = "splash_popupConflictingData_popup_title";

// Answers the label for the two toy counts.
template <class Controller>
Label& FillChoice(Node& panel, Controller& controller, void (Controller::*keepLocal)(),
                  void (Controller::*useOnline)()) {
    // The key's "no" goes with keeping the local save and its "yes" with using the online one, so
    // text and handler have to change together.
    question::LeftButton(panel, "KeepLocal", "splash_popupConflictingData_popup_no", theme::Hue::Orange)
        .OnClick(controller, keepLocal);
    question::RightButton(panel, "UseOnline", "splash_popupConflictingData_popup_yes", theme::Hue::Violet)
        .OnClick(controller, useOnline);
    return question::Body(panel, "Icons/cloud", {});
}

void BuildQuestionsAfterSignIn(Node& popups) {
    const theme::PopupLook look{.title = kChoiceTitle, .size = question::kPanelSize};
    auto [choice, choicePanel] = theme::Popup<PopupOnlineSavedData>(popups, "PopupConflictingDataOnSave", look);
    choice.text =
        FillChoice(choicePanel, choice, &PopupOnlineSavedData::LocalButton, &PopupOnlineSavedData::OnlineButton);
    // Drops what the close button did so far, so that closing now counts as keeping the local
    // save. The order matters: a Clear after Subscribe would remove LocalButton as well.
    theme::CloseOf(choicePanel).onClick.Clear();
    theme::CloseOf(choicePanel).onClick.Subscribe(choice, &PopupOnlineSavedData::LocalButton);

    using Restart = PopupConflictingDataOnSaveConfirmController;
    auto [restart, restartPanel] = theme::Popup<Restart>(popups, "PopupConflictingDataOnSaveConfirm",
                                                         {.title = "splash_popupConflictingData_popup_yes",
                                                          .size = question::kPanelSize,
                                                          .close = theme::PopupLook::Close::None});
    BindPhrase(question::Body(restartPanel, "Heroine/pose_wink", {}), &Phrases::restart);
    question::OnlyButton(restartPanel, "Quit", "popup_free_space_low_close_button").OnClick(restart, &Restart::Quit);
}

void BuildQuestionsAtLoad(Node& canvas) {
    using Choice = PopupConflictingDataController;
    // The controller sits on the outer node, which is not hidden; only its child "Popup" starts
    // inactive.
    auto& choice = theme::Group(canvas, "PopupConflictingData").Add<Choice>();
    Node& choicePanel = question::HiddenPanel(choice.GetNode(), kChoiceTitle);
    // The parent and not the panel, since the shade has to come and go with it.
    choice.popup = choicePanel.Parent();
    choice.content = FillChoice(choicePanel, choice, &Choice::PressNo, &Choice::PressYes);

    using Confirmation = PopupConflictingDataConfrimController;
    auto& confirmation = theme::Group(canvas, "PopupConflictingDataConfirm").Add<Confirmation>();
    Node& panel = question::HiddenPanel(confirmation.GetNode(), "splash_popupConflictingDataConfirm_popup_title");
    confirmation.popup = panel.Parent();
    confirmation.description = question::Body(panel, "Icons/warning", {});
    question::LeftButton(panel, "No", "splash_popupConflictingDataConfirm_popup_no")
        .OnClick(confirmation, &Confirmation::PressNo);
    question::RightButton(panel, "Yes", "splash_popupConflictingDataConfirm_popup_yes")
        .OnClick(confirmation, &Confirmation::PressYes);
    // Comes last, as the confirmation is built after the choice that leads to it.
    choice.confirmPopup = confirmation;
}

}  // namespace

void BuildSaveConflictPopups(Node& popups, Node& canvas) {
    BuildQuestionsAfterSignIn(popups);
    BuildQuestionsAtLoad(canvas);
}
