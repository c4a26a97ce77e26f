/*
 * Binds the command-line options to plain fields and runs a program once they are filled. Run
 * parses and calls the program inside one try block, so a bad option and a later failure both end
 * as an exit code. Size throws on bad text, so call it from inside that program.
 */
#pragma once

#include <CLI/CLI.hpp>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/math.h"

// The options that the game and the driver share, and the way both of them fail: one line and a non-zero exit.
class CommandLine {
public:
    explicit CommandLine(const std::string& description) : parser(description) {
        parser.add_option("--data-dir", dataDir, "Where the save and the preferences are kept");
        parser.add_option("--settings", settingsFile, "A JSON file that overrides single settings");
        parser.add_option("--seed", seed, "Makes the game's chance repeatable");
        parser.add_option("--language", language, "The device's language, such as English or Thai");
        parser.add_option("--size", size_, "The screen in pixels")->capture_default_str();
    }

    int Run(int argc, char** argv, const std::function<int()>& program) {
        try {
            parser.parse(argc, argv);
            return program();
        } catch (const CLI::Success& help) {
            // A request for help also arrives as an exception, and CLI::Success is itself a
            // std::exception, so this handler has to come before the general one.
            return parser.exit(help);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
            return 1;
        }
    }

    glm::ivec2 Size() const {
        constexpr int kSmallest = 90, kLargest = 4096;
        glm::ivec2 size;
        char extra = 0;
        // The %c catches trailing text: 540x960 reads two values and passes, 540x960p reads three
        // and throws.
        if (std::sscanf(size_.c_str(), "%5dx%5d%c", &size.x, &size.y, &extra) != 2 ||
            glm::clamp(size, kSmallest, kLargest) != size) {
            throw std::invalid_argument("--size: " + size_ + " is not a size such as 540x960");
        }
        return size;
    }

    CLI::App parser;
    std::string dataDir;
    std::string settingsFile;
    std::string language;
    std::optional<std::uint64_t> seed;

private:
    std::string size_ = "540x960";
};
