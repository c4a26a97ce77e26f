#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "platform/device.h"

namespace platform {

struct DialogButton {
    std::string label;
    std::function<void()> action = {};
};

// A message that stays until one of its buttons is pressed.
struct Dialog {
    std::string title;
    std::string message;
    std::vector<DialogButton> buttons;
};

// Lets the user change either the date or the time of day of `initial`.
struct Picker {
    enum class Kind { Date, Time };

    Kind kind = Kind::Date;
    engine::DateTime initial;
    std::function<void(engine::DateTime)> onPicked;
    std::function<void()> onClosed = {};
};

enum class ToastLength { Short, Long };

// The device's own dialogs, pickers and toasts. Each is recorded and handed to its presenter, which the application
// sets. An action may run long after the call, so it should hold a handle to its owner rather than a pointer.
class DialogService : public Service {
public:
    void Show(Dialog dialog);
    void Show(Picker picker);
    void Toast(const std::string& text, ToastLength length = ToastLength::Short);

    std::function<void(Dialog)> presentDialog;
    std::function<void(Picker)> presentPicker;
    std::function<void(const std::string&, ToastLength)> presentToast;
};

inline DialogService& Dialogs() {
    return Get<DialogService>();
}

}  // namespace platform
