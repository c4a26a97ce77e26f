#pragma once

#include <deque>
#include <functional>

// Reward popups that wait their turn, first in, first out.
class DisplayQueue {
public:
    // Shows one reward that was granted before, and answers whether a popup opened.
    using Display = std::function<bool()>;

    void Add(Display display) { waiting.push_back(std::move(display)); }
    void Add(DisplayQueue more);
    // Opens the next popup, passing over displays that show nothing. False when none was left.
    bool ShowNext();

private:
    std::deque<Display> waiting;
};
