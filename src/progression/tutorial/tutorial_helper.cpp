/*
 * Compares the player's tutorial step with fixed steps to decide what is allowed and which line
 * the heroine speaks. The spoken lines end in Say, which localizes the key and hands the text on.
 */
#include "progression/tutorial/tutorial_helper.h"

#include "foundation/player/player_manager.h"
#include "progression/slots/slots_controller.h"
#include "progression/tutorial/tutorial_steps.h"
#include "services/localization/localization_manager.h"
#include "ui/util/util.h"

bool TutorialHelper::IsTutorialDone() {
    const Ref<PlayerManager> player = PlayerManager::Instance();
    // Without a player manager the answer is false, as if the tutorial were still running.
    return player && player->IsTutorialDone();
}

bool TutorialHelper::IsAbleToShowSpeedUpHatchingEggPopup() {
    const Ref<PlayerManager> player = PlayerManager::Instance();
    // True from step 3 on, once the step of the first egg, 2, has passed.
    return player && player->GetTutorialStep() > tutorial_step::kFirstEgg;
}

bool TutorialHelper::TryToShowTumblettSpeakWeWait() {
    if (PlayerManager::Instance()->GetTutorialStep() != tutorial_step::kFirstEgg) return false;
    Say("tutorial_tumblett_now_we_wait");
    return true;
}

bool TutorialHelper::TryToShowTumblettSpeakTeachSpeedUp() {
    if (PlayerManager::Instance()->GetTutorialStep() != tutorial_step::kSpeedUp) return false;
    PointAtSlotAndSay("tutorial_tumblett_teach_speedup_coins");
    return true;
}

bool TutorialHelper::TryToShowTumblettTeachingSomething() {
    // At most one line is spoken: the second is tried only if the first declined.
    return TryToShowTumblettSpeakWeWait() || TryToShowTumblettSpeakTeachSpeedUp();
}

void TutorialHelper::Say(TextKey key, float seconds) {
    Util::TumblettSpeak(Localize(key), seconds);
}

void TutorialHelper::PointAtSlotAndSay(TextKey key) {
    // Without a bar the arrow is skipped, but the line is still spoken.
    if (const Ref<SlotsController> bar = SlotsController::Find()) bar->ShowHideTutorialArrow(true);
    Say(key);
}
