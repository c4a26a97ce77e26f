/*
 * Plays the curtain's animations by state name on an animator that is looked up when first needed
 * and then kept.
 */
#include "framework/popups/curtain_object.h"

namespace Brasswick::CentrilizedManager {

Ref<Animator> CurtainObject::CurtainAnimator() {
    if (!curtainAnimation) curtainAnimation = GetNode().GetInChildren<Animator>();
    return curtainAnimation;
}

void CurtainObject::RunAnimation(const std::string& state) {
    if (const Ref<Animator> animator = CurtainAnimator()) animator->Play(state);
}

void CurtainObject::EnterExitOnTime(float seconds) {
    RunAnimation("Enter");
    // The seconds count from the start of "Enter", not from its end.
    After(seconds, [this] { RunAnimation("Exit"); });
}

}  // namespace Brasswick::CentrilizedManager
