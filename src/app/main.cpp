/*
 * Runs the game in a desktop window until a quit is requested. Play builds the game, window and
 * sound before it starts the game. Each pass of its loop then polls input, measures the real time
 * since the last pass, and either sleeps or plays and draws one frame.
 */
#include <chrono>
#include <random>
#include <thread>

#include "app/command_line.h"
#include "app/game.h"
#include "engine/audio/output.h"
#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "platform/clipboard.h"
#include "platform/desktop/desktop_links.h"

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

int Play(const CommandLine& options) {
    // Read first, so that a bad --size fails before the game is built.
    const glm::ivec2 size = options.Size();
    Game game({.dataDir = options.dataDir,
               .settingsFiles = SettingsFiles(options.settingsFile),
               .language = options.language},
              options.seed.value_or(std::random_device()()));
    engine::Window window("Tumbletta", size.x, size.y);
    window.SetIcon("Title/app_icon");
    platform::Clipboard().write = engine::Window::SetClipboard;
    platform::Links().launch = platform::DesktopLinkLauncher{};
    engine::audio::Output sound;
    game.Start();

    engine::Runtime& runtime = game.GetRuntime();
    const engine::Application& application = engine::TheApplication();
    bool shown = false;
    for (auto last = Clock::now(); !application.quitRequested;) {
        window.PollEvents(runtime);
        sound.SetPaused(runtime.IsPaused());
        const auto now = Clock::now();
        const double elapsed = Seconds(now - std::exchange(last, now)).count();
        // `last` has already moved on, so a pause does not arrive as one huge step when play
        // resumes.
        if (runtime.IsPaused()) {
            game.Sleep(elapsed);
            continue;
        }
        game.Frame(elapsed);
        sound.Update();
        window.Draw();
        if (engine::TextureBytes() > 0 && !std::exchange(shown, true)) engine::log::Info("The first picture is up");
        // Counted from the start of the pass: at 60 frames a second, 5 ms of work leaves about
        // 11.7 ms to sleep, and a late frame does not wait.
        std::this_thread::sleep_until(now + Seconds(1.0 / application.targetFrameRate));
    }
    runtime.Quit();
    return application.exitCode;
}

}  // namespace

int main(int argc, char** argv) {
    CommandLine options("Tumbletta: steer the claw, grab eggs, collect the toys.");
    return options.Run(argc, argv, [&] { return Play(options); });
}
