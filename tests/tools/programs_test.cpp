/*
 * Runs the command-line programs through a shell and checks their exit codes and printed lines.
 * Shell starts each command in the fixture's temporary folder, so relative names such as d or
 * a.png end up there. It waits for the command to end and hands back its output split into lines.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/scene/resources.h"
#include "support/temp_folder.h"

namespace {

using testing::HasSubstr;

// Runs the two programs as a person or a script would.
class ProgramsTest : public testing::Test {
protected:
    struct Outcome {
        int exitCode;
        std::vector<std::string> lines;
    };

    Outcome Shell(const std::string& command) const {
        // The folder above the resources goes first on PATH, so the programs are found by bare
        // name ahead of installed ones. If cd fails, the command does not run at all.
        const std::string line =
            "cd '" + folder.Path() + "' && PATH='" + engine::resources::Folder() + "/..':$PATH && " + command;
        FILE* pipe = popen(line.c_str(), "r");
        std::string output;
        // The variable is an int because EOF must stay distinct from every byte value. Reading to
        // the end before pclose keeps the command from stalling on a full pipe.
        for (int c; (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
        // pclose returns a wait status, from which the macro takes the exit code.
        Outcome outcome{WEXITSTATUS(pclose(pipe))};
        std::istringstream stream(output);
        for (std::string text; std::getline(stream, text);) outcome.lines.push_back(text);
        return outcome;
    }

    TempFolder folder;
};

TEST_F(ProgramsTest, TheDriverAnswersEachLineAndSurvivesBadOnes) {
    // Eight lines go in and seven answers come out, as the ui after quit is not answered. The log
    // is kept apart so that standard output holds only JSON, and test -s makes the exit code
    // depend on a screenshot that is not empty.
    const Outcome outcome = Shell(
        R"(printf 'step 1\nfly\ntap Nowhere\nstep x\nui\nshot a.png\nquit\nui\n' | tumbletta-drive --data-dir d 2>log && test -s a.png)");
    EXPECT_EQ(outcome.exitCode, 0);
    std::vector<bool> oks;
    for (const std::string& line : outcome.lines) {
        const auto answer = nlohmann::json::parse(line);
        oks.push_back(answer["ok"]);
        // A refused line gives ok false, yet does not raise the count of errors.
        EXPECT_EQ(answer["errors"], 0);
    }
    ASSERT_THAT(oks, testing::ElementsAre(true, false, false, false, true, true, true));
    EXPECT_THAT(outcome.lines.back(), HasSubstr(R"("quit":true)"));
}

TEST_F(ProgramsTest, AStartThatCannotWorkSaysWhyInOneLine) {
    const std::pair<const char*, const char*> cases[]{
        {"tumbletta --bogus", "--bogus"},
        {"tumbletta-drive --data-dir d --size wide", "wide"},
        {"tumbletta-drive --data-dir d --now tomorrow", "tomorrow"},
        {"touch file && tumbletta-drive --data-dir file/d", "file/d"},
        {"echo '{' >broken.json && tumbletta-drive --data-dir d --settings broken.json", "broken.json"},
        {R"(echo '{"save":{"initVector":"short"}}' >s.json && tumbletta-drive --data-dir d --settings s.json)",
         "save.initVector"},
        {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER tumbletta --data-dir d", "display"},
    };
    for (const auto& [command, reason] : cases) {
        // Input from /dev/null keeps a program that does start from waiting for typing. Error
        // output joins the lines, and the single matcher demands exactly one line.
        const Outcome outcome = Shell(std::string(command) + " </dev/null 2>&1");
        EXPECT_NE(outcome.exitCode, 0) << command;
        EXPECT_THAT(outcome.lines, testing::ElementsAre(HasSubstr(reason))) << command;
    }
}

}  // namespace
