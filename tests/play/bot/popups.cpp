/*
 * Clears the screen the way a person would, with the buttons on it. ClosePopups works from the top
 * popup down, sits through an ad before each look, and throws after thirty rounds so that popups
 * which keep coming cannot hang the run.
 */
#include <fmt/ranges.h>

#include "play/bot/bot.h"

namespace {

constexpr double kReadingSeconds = 1;
constexpr double kLongestAdSeconds = 60;
constexpr int kMostPopupsInARow = 30;

bool IsAdPlaying() {
    return static_cast<bool>(engine::scenes::Find("/DeviceSheets/TestAd"));
}

}  // namespace

void Bot::ClosePopups(const std::string& downTo) {
    for (int closed = 0; closed < kMostPopupsInARow; ++closed) {
        SitThroughAd();
        const auto open = OpenPopups();
        // An empty downTo closes everything, and so does a name that is not among the open popups.
        if (open.empty() || open.back() == downTo) return;
        Step(kReadingSeconds);
        CloseTopPopup();
    }
    throw std::runtime_error(fmt::format("The popups do not end: {}", fmt::join(OpenPopups(), ", ")));
}

// Never by the back key, which not every phone has.
void Bot::CloseTopPopup() {
    const auto open = OpenPopups();
    if (open.empty()) return;
    const auto controls = drive::Controls();
    // The buttons form the outer loop, so Collect wins over Close wherever the two stand among the
    // controls. If none fits, nothing is tapped and ClosePopups tries again.
    for (const char* wayOut : {"/Collect", "/Next", "/Close"}) {
        for (const drive::Control& control : controls) {
            if (!control.enabled || !drive::PathMatches(control.path, open.back() + wayOut)) continue;
            game->Tap(control.rect.Centre());
            return Step(kReadingSeconds / 2);
        }
    }
}

void Bot::WatchVideo(const std::string& button) {
    Tap(button);
    SitThroughAd();
}

void Bot::SitThroughAd() {
    for (double waited = 0; IsAdPlaying(); waited += kReadingSeconds) {
        if (waited > kLongestAdSeconds) throw std::runtime_error("The ad does not end");
        Step(kReadingSeconds);
    }
}
