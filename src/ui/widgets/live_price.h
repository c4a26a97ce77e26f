#pragma once

#include <functional>
#include <optional>

#include "engine/prelude.h"

// A price that may change while it is on show, as a countdown runs or a machine refills. It is read again every
// frame while its node is active, so that the number, its tint and what a press charges always agree: a press
// charges Shown(), which is what the last frame drew.
class LivePrice : public Component {
public:
    // Starts following a price, and shows it at once. Nothing from `price` keeps what is on show.
    void Follow(std::function<std::optional<int>()> price);
    void Refresh();

    // What the player sees; read now if nothing has been shown yet.
    std::optional<int> Shown();

    // Writes a new price where the player sees it. Unset, it goes to the label on this node and to the price tint
    // beside it.
    std::function<void(int)> show;

    void OnFrame() override { Refresh(); }

private:
    void Write(int price);

    std::function<std::optional<int>()> price_;
    std::optional<int> shown_;
};
