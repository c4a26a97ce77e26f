/*
 * Keeps popups as callbacks and runs them in order until one reports that it opened.
 */
#include "progression/rewards/display_queue.h"

void DisplayQueue::Add(DisplayQueue more) {
    for (Display& display : more.waiting) Add(std::move(display));
}

bool DisplayQueue::ShowNext() {
    while (!waiting.empty()) {
        const Display display = std::move(waiting.front());
        // Taken out before it runs, so a display may itself add to this queue.
        waiting.pop_front();
        if (display()) return true;
    }
    return false;
}
