#pragma once

#include "services/localization/text_key.h"

// What the tutorial allows and says at the player's step. The Try... functions answer whether the heroine spoke.
class TutorialHelper {
public:
    static constexpr float kLineSeconds = 6;

    static bool IsTutorialDone();
    static bool IsAbleToShowSpeedUpHatchingEggPopup();
    static bool TryToShowTumblettSpeakWeWait();
    static bool TryToShowTumblettSpeakTeachSpeedUp();
    static bool TryToShowTumblettTeachingSomething();

    // The heroine says the text of this key.
    static void Say(TextKey key, float seconds = kLineSeconds);
    static void PointAtSlotAndSay(TextKey key);
};
