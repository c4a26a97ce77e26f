#pragma once

#include "framework/navigation/navigation_item.h"

namespace Brasswick::CentrilizedManager {

// Covers the screen with its "Enter" animation and uncovers it with "Exit".
class CurtainObject : public NavigationItem {
public:
    // `curtainAnimation`, or else the first animator in the curtain.
    Ref<Animator> CurtainAnimator();

    void RunAnimation(const std::string& state);
    void EnterExitOnTime(float seconds);
    void AnimationEnded() { Run(animationEndedCallback); }

    Ref<Animator> curtainAnimation;
    OpenCloseEvent animationEndedCallback;
};

}  // namespace Brasswick::CentrilizedManager
