/*
 * Keeps the chosen index within the options and opens or closes the list, which is built anew for
 * each opening.
 */
#include "engine/widgets/dropdown.h"

namespace engine {

void Dropdown::SetOptions(std::vector<std::string> options) {
    options_ = std::move(options);
    SetValueWithoutNotify(value_);
}

void Dropdown::SetValue(int index) {
    const int before = value_;
    SetValueWithoutNotify(index);
    if (value_ != before) onValueChanged.Raise(value_);
}

void Dropdown::SetValueWithoutNotify(int index) {
    // With three options, 7 becomes 2 and -1 becomes 0. With none, the upper bound is -1 and max
    // lifts it to 0.
    value_ = std::max(0, std::min(index, static_cast<int>(options_.size()) - 1));
    if (caption) caption->SetText(options_.empty() ? "" : options_[value_]);
}

void Dropdown::Choose(int index) {
    // The list is closed before handlers of onValueChanged run.
    Close();
    SetValue(index);
}

void Dropdown::Close() {
    if (list_) list_->Destroy();
}

void Dropdown::OnDisable() {
    Button::OnDisable();
    Close();
}

void Dropdown::OnPointerClick(const Pointer&) {
    if (!list_ && buildList) list_ = GetNode().BuildChild("List", [this](Node& list) { buildList(*this, list); });
}

}  // namespace engine
