/*
 * Shows and hides lists of nodes when an animation ends or a node is enabled or disabled, and
 * alternates two labels.
 */
#include "ui/effects/activation_behaviours.h"

namespace {

// Switching off runs last, so a node in both lists ends up inactive. Empty references are skipped.
void Switch(const std::vector<Ref<Node>>& on, const std::vector<Ref<Node>>& off) {
    for (const Ref<Node>& node : on) {
        if (node) node->SetActive(true);
    }
    for (const Ref<Node>& node : off) {
        if (node) node->SetActive(false);
    }
}

}  // namespace

void AnimationEnd::AnimationHasEnded() {
    Switch(turnOnOnEnd, turnOffOnEnd);
    GetNode().Destroy();
}

void EnableDisableGOOnEnableDisable::OnEnable() {
    Switch(enableOnEnable, disableOnEnable);
}

void EnableDisableGOOnEnableDisable::OnDisable() {
    Switch(enableOnDisable, disableOnDisable);
}

void ToggleTextAnimator::Toggle() {
    toggle = !toggle;
    _textON->GetNode().SetActive(toggle);
    _textOff->GetNode().SetActive(!toggle);
}
