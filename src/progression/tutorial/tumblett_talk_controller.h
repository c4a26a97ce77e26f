#pragma once

#include <string>

#include "engine/prelude.h"

// The heroine's voice, on "/Canvas/TumblettTalk". Each line is a speech bubble that follows the claw.
class TumblettTalkController : public Component {
public:
    void TumblettSpeak(const std::string& whatToSay, float lifeTime);

    bool isTumblettTalking = false;

private:
    Routine WaitForLifeTime(float lifeTime);
};
