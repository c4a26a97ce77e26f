#pragma once

#include <functional>
#include <optional>

#include "engine/prelude.h"

// A price that may change while it is on show, as a countdown runs or a machine refills. It is read again every
// frame while its node is active, so that the number, its tint and what a press charges always agree: a press
// charges Shown(), which is what the last frame drew. A price that goes away, as the egg it was for opens, is on
// show no more and charges nothing from that moment.
class LivePrice : public Component {
public:
    // Starts following a price, and shows it at once. Nothing from `price` keeps what is on show.
    void Follow(std::function<std::optional<int>()> price);
    void Refresh();

    // What the player sees; read now if nothing has been shown yet, and nothing once the price has gone.
    std::optional<int> Shown();

    // Writes a new price where the player sees it, for prices that never go away. Unset, it goes to the label on this
    // node and to the price tint beside it, and a price that goes away leaves the label empty and untinted.
    std::function<void(int)> show;

    void OnFrame() override { Refresh(); }

private:
    std::optional<int> Read() const { return price_ ? price_() : std::nullopt; }
    void Write(std::optional<int> price);

    std::function<std::optional<int>()> price_;
    std::optional<int> shown_;
};
