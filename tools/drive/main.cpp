/*
 * Starts the game from command-line options and then serves commands from standard input, with one
 * JSON line out for each line in. A failed command is reported and the loop goes on; it ends when
 * the game ends or the input closes.
 */
#include <atomic>
#include <iostream>
#include <nlohmann/json.hpp>

#include "app/command_line.h"
#include "drive/commands.h"

namespace {

using Json = nlohmann::ordered_json;

int Serve(const drive::Harness::Options& options) {
    std::atomic<int> errors = 0;
    // Created before the game, so errors logged while it starts are counted, and destroyed after
    // it. The count is never reset: each answer carries the total so far.
    const engine::log::Listener counter([&](engine::log::Level level, std::string_view line) {
        if (level == engine::log::Level::Error && !engine::log::IsStartNotice(line)) ++errors;
    });
    drive::Harness game(options);
    game.Start();

    for (std::string line; std::getline(std::cin, line);) {
        // The zero holds the key's place, as ordered JSON keeps insertion order; the real count is
        // filled in after the command has run.
        Json answer{{"ok", true}, {"errors", 0}};
        try {
            answer.update(drive::RunCommand(game, line));
        } catch (const std::exception& error) {
            answer = {{"ok", false}, {"error", error.what()}};
        }
        answer["errors"] = errors.load();
        if (game.HasEnded()) answer["quit"] = true;
        // Replaces invalid UTF-8 instead of throwing, which matters because this is outside the
        // try. The flush by endl lets a driver on a pipe read the answer before sending its next
        // line.
        std::cout << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
        if (game.HasEnded()) break;
    }
    // Closed input ends the game through Quit too, and not like a killed process.
    game.Quit();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CommandLine commandLine("Plays Tumbletta without a window: one command a line in, one line of JSON out.");
    drive::Harness::Options options;
    commandLine.parser.add_option("--now", options.now, "The clocks and the time zone")->capture_default_str();
    return commandLine.Run(argc, argv, [&] {
        options.dataDir = commandLine.dataDir;
        options.settingsFile = commandLine.settingsFile;
        options.seed = commandLine.seed.value_or(options.seed);
        options.size = commandLine.Size();
        if (!commandLine.language.empty()) options.language = commandLine.language;
        return Serve(options);
    });
}
