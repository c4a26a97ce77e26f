/*
 * Binds the two labels to text keys through LocalizeMe instead of setting finished text.
 */
#include "progression/opening/show_toy_modal_controller.h"

#include "services/localization/localize_me.h"

void ShowToyModalController::FillModal(const std::string& titleKey, const std::string& descriptionKey) {
    LocalizeMe::Bind(title->GetNode(), titleKey);
    LocalizeMe::Bind(description->GetNode(), descriptionKey);
}
