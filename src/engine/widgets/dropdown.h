#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/widgets/button.h"
#include "engine/widgets/label.h"

namespace engine {

// One choice out of a list that opens on a tap.
class Dropdown : public Button {
public:
    Event<int> onValueChanged;
    Ref<Label> caption;
    // Builds the open list into the given child; its rows call Choose, and whatever dismisses it calls Close.
    std::function<void(Dropdown&, Node&)> buildList;

    const std::vector<std::string>& Options() const { return options_; }
    void SetOptions(std::vector<std::string> options);
    int Value() const { return value_; }
    void SetValue(int index);  // Raises onValueChanged when that is a change.
    void SetValueWithoutNotify(int index);

    void Choose(int index);
    void Close();

    void OnDisable() override;
    void OnPointerClick(const Pointer&) override;

private:
    std::vector<std::string> options_;
    int value_ = 0;
    Ref<Node> list_;
};

}  // namespace engine
