#include "platform/dialogs.h"

#include "platform/call_recorder.h"

namespace platform {

void DialogService::Show(Dialog dialog) {
    Calls().Record("dialog " + dialog.title + ": " + dialog.message);
    if (presentDialog) presentDialog(std::move(dialog));
}

void DialogService::Show(Picker picker) {
    Calls().Record((picker.kind == Picker::Kind::Date ? "date picker " : "time picker ") + picker.initial.ToIso());
    if (presentPicker) presentPicker(std::move(picker));
}

void DialogService::Toast(const std::string& text, ToastLength length) {
    Calls().Record(CallKind::Toast, text);
    if (presentToast) presentToast(text, length);
}

}  // namespace platform
