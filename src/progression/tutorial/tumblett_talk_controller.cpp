/*
 * Shows a line as a floating message and sets isTumblettTalking, which a routine clears after the
 * line's lifetime.
 */
#include "progression/tutorial/tumblett_talk_controller.h"

#include "gameplay/claw_requests.h"

void TumblettTalkController::TumblettSpeak(const std::string& whatToSay, float lifeTime) {
    claw_requests::FloatingMessage(whatToSay, lifeTime);
    isTumblettTalking = true;
    StartRoutine(WaitForLifeTime(lifeTime));
}

Routine TumblettTalkController::WaitForLifeTime(float lifeTime) {
    co_await Seconds(lifeTime);
    isTumblettTalking = false;
}
