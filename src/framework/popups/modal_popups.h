#pragma once

#include <optional>

#include "framework/navigation/navigation_item.h"

// The buttons of these popups only run their callbacks, which stay set until replaced. Closing is up to the caller.
namespace Brasswick::CentrilizedManager {

class ModalPopup : public NavigationItem {
public:
    // These warn when the popup has no such text.
    Ref<Label> title() const;
    Ref<Label> message() const;

    void SetOnAccept(OpenCloseEvent onAccept) { onAcceptButton_ = std::move(onAccept); }
    virtual void OnAcceptButton() { Run(onAcceptButton_); }

    void OnStart() override;

    Ref<Button> acceptButton;
    Ref<Label> titleLabel;
    Ref<Label> messageLabel;

private:
    OpenCloseEvent onAcceptButton_;
};

class ModalWithClosePopup : public ModalPopup {
public:
    void SetonClose(OpenCloseEvent onClose) { onCloseButton_ = std::move(onClose); }
    virtual void OnCloseButton();  // Ignores a tap that follows the last one too closely.

    void OnStart() override;

    Ref<Button> closeButton;

private:
    OpenCloseEvent onCloseButton_;
    std::optional<double> lastCloseTap_;
};

}  // namespace Brasswick::CentrilizedManager
