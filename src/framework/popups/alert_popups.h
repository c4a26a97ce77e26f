#pragma once

#include "framework/navigation/navigation_item.h"

// The buttons of these popups only run their callbacks, which stay set until replaced. Closing is up to the caller.
namespace Brasswick::CentrilizedManager {

class AlertPopup : public NavigationItem {
public:
    void SetOnAccept(OpenCloseEvent onAccept) { onAcceptButton_ = std::move(onAccept); }
    void OnAcceptButton() { Run(onAcceptButton_); }

    void OnStart() override;

    Ref<Button> acceptButton;
    Ref<Label> title;
    Ref<Label> message;
    Ref<Label> acceptTitle;

private:
    OpenCloseEvent onAcceptButton_;
};

class ConfirmationPopup : public AlertPopup {
public:
    void SetOnCancel(OpenCloseEvent onCancel) { onCancelButton_ = std::move(onCancel); }
    void OnCancelButton() { Run(onCancelButton_); }

    void OnStart() override;

    Ref<Button> cancelButton;
    Ref<Label> cancelTitle;

private:
    OpenCloseEvent onCancelButton_;
};

}  // namespace Brasswick::CentrilizedManager
