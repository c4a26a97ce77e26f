/*
 * Connects the buttons of modal popups to their handlers and hands out their texts, with a warning
 * for a missing one.
 */
#include "framework/popups/modal_popups.h"

namespace Brasswick::CentrilizedManager {
namespace {

constexpr double kSecondsBetweenCloseTaps = 0.3;

// The label comes back even when it is null, so callers still have to check it.
Ref<Label> WarnIfMissing(Ref<Label> label, std::string_view role) {
    if (!label) engine::log::Warning("{} text not set, but its trying to access it!", role);
    return label;
}

}  // namespace

Ref<Label> ModalPopup::title() const {
    return WarnIfMissing(titleLabel, "Title");
}

Ref<Label> ModalPopup::message() const {
    return WarnIfMissing(messageLabel, "Message");
}

void ModalPopup::OnStart() {
    if (acceptButton) acceptButton->onClick.Subscribe(*this, &ModalPopup::OnAcceptButton);
}

void ModalWithClosePopup::OnStart() {
    if (closeButton) closeButton->onClick.Subscribe(*this, &ModalWithClosePopup::OnCloseButton);
    ModalPopup::OnStart();
}

void ModalWithClosePopup::OnCloseButton() {
    // The run's time, not the scene's: the popup may outlive a scene.
    if (lastCloseTap_ && Time().now - *lastCloseTap_ < kSecondsBetweenCloseTaps) return;
    // Ignored taps do not move this time: taps at 0, 0.2 and 0.4 seconds run the callback at 0 and
    // 0.4.
    lastCloseTap_ = Time().now;
    Run(onCloseButton_);
}

}  // namespace Brasswick::CentrilizedManager
