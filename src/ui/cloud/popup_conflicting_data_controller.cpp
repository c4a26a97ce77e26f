/*
 * Asks in two steps which save to keep, quoting the toys in each. Init stores the counts, Show
 * opens the question, and either answer opens a confirmation; only a yes there reaches
 * ReplacePlayerDataByUser, while a no returns to the first question.
 */
#include "ui/cloud/popup_conflicting_data_controller.h"

#include "engine/scene/scenes.h"
#include "foundation/player/player_manager.h"
#include "services/localization/localization_manager.h"

namespace {

struct ToyCounts {
    std::size_t local = 0;
    std::size_t online = 0;
};

}  // namespace

void PopupConflictingDataController::Init(const PlayerData& localData, const PlayerData& onlineData) {
    // The order follows ToyCounts; swapped values would still compile and exchange the two
    // numbers.
    RunLocal<ToyCounts>() = {localData.collectedToys.size(), onlineData.collectedToys.size()};
}

void PopupConflictingDataController::Show() {
    const auto choice = engine::scenes::FindFirst<PopupConflictingDataController>();
    if (!choice) return;
    const ToyCounts& toys = RunLocal<ToyCounts>();
    // Online comes first here: 12 online and 30 local toys are passed as 12, 30.
    choice->content->SetText(Localize("splash_popupConflictingData_popup_text", toys.online, toys.local));
    choice->popup->SetActive(true);
}

void PopupConflictingDataController::PressYes() {
    const ToyCounts& toys = RunLocal<ToyCounts>();
    // The confirmations pass the count being given up first: here 30 local, then 12 online; in
    // PressNo 12 online, then 30 local.
    Confirm(Localize("splash_popupConflictingDataConfirm_popup_online_data", toys.local, toys.online), true);
}

void PopupConflictingDataController::PressNo() {
    const ToyCounts& toys = RunLocal<ToyCounts>();
    Confirm(Localize("splash_popupConflictingDataConfirm_popup_local_data", toys.online, toys.local), false);
}

void PopupConflictingDataController::Confirm(const std::string& question, bool replaceLocal) {
    confirmPopup->Init(question, replaceLocal);
    popup->SetActive(false);
}

void PopupConflictingDataConfrimController::Init(const std::string& text, bool replaceLocal) {
    description->SetText(text);
    // Held until PressYes, which passes it on.
    replaceLocal_ = replaceLocal;
    popup->SetActive(true);
}

void PopupConflictingDataConfrimController::PressYes() {
    popup->SetActive(false);
    PlayerManager::Instance()->ReplacePlayerDataByUser(replaceLocal_);
}

void PopupConflictingDataConfrimController::PressNo() {
    popup->SetActive(false);
    // The counts are still in RunLocal, so the question can be asked again without Init.
    PopupConflictingDataController::Show();
}
