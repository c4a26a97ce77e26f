/*
 * Runs rounds of random play against the game and turns whatever goes wrong into one test failure
 * per round. ForEachRound resets the device, the options and the random sources, then calls the
 * test's function, which usually launches a game and calls Shake. Shake notes each action, runs
 * its commands, and checks the log and the player's belongings after it. The checks report by
 * throwing, and ForEachRound catches that, adds the seed and the latest history, and goes on to
 * the next seed.
 */
#include "play/shaken/shaken_test.h"

#include <fmt/ranges.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "drive/commands.h"
#include "engine/core/strings.h"
#include "engine/input/pointers.h"
#include "engine/render/screen.h"
#include "engine/widgets/input_field.h"
#include "platform/clock.h"
#include "play/shaken/shake_size.h"
#include "services/transitions/scene_names.h"

namespace {

// As a set, this shows whether an id is still held, not how many times.
std::set<std::string> ToysAndHats(const PlayerData& player) {
    std::set<std::string> ids(player.collectedToys.begin(), player.collectedToys.end());
    ids.insert(player.ownedHats.begin(), player.ownedHats.end());
    return ids;
}

bool HasDebts(const PlayerData& player) {
    return std::min({player.coins, player.premiumCurrency, player.freeResetsEarned}) < 0 ||
           std::ranges::any_of(player.inGameCurrency, [](const auto& held) { return held.second < 0; });
}

// The engine's last line of defence says where it caught the exception.
bool IsEscapedException(std::string_view line) {
    return engine::Contains(line, " (in ") && line.ends_with(')');
}

std::string DescribeScreen() {
    std::vector<std::string> paths;
    for (const drive::Control& control : drive::Controls()) paths.push_back(control.path);
    return fmt::format("Scene: {}\nClaw: {}\nPopups: {}\nControls: {}", drive::ActiveScene(), drive::ClawPhase(),
                       fmt::join(drive::OpenPopups(), ", "), fmt::join(paths, ", "));
}

}  // namespace

void ShakenTest::ForEachRound(int fullSize, const std::function<void(Dice&)>& play) {
    // A round may change the options, and so does a crash in StartAgain, so each round begins from
    // this copy.
    const auto firstOptions = options;
    for (const int seed : shake::Seeds(fullSize)) {
        // The game goes first, so that it is not running while its folder is emptied.
        game.reset();
        std::filesystem::remove_all(dataFolder.Path());
        std::filesystem::create_directory(dataFolder.Path());
        options = firstOptions;
        options.seed = seed;
        monkey_ = Monkey(seed);
        // The test's dice have a seed apart from the monkey's, so a draw by one does not shift the
        // choices of the other.
        dice_ = Dice(-seed);
        history_.clear();
        owned_.clear();
        // Called for its side effect: it empties the complaints of the previous round.
        TakeComplaint();
        try {
            play(dice_);
            RequireNoErrors();
        } catch (const std::exception& failure) {
            // Limited to the length of the history, because the range below counts back from its
            // end and must not pass its beginning.
            const auto shown =
                std::min<std::ptrdiff_t>(std::ssize(history_), shake::Setting("TUMBLETTA_SHAKE_HISTORY", 20));
            ADD_FAILURE() << fmt::format("TUMBLETTA_SHAKE_SEED={}: {}\n{}\n{}\nThe last of {} steps:\n  {}", seed,
                                         failure.what(), round_, game ? DescribeScreen() : "", history_.size(),
                                         fmt::join(history_.end() - shown, history_.end(), "\n  "));
            // Lines still waiting would otherwise be blamed on the next round.
            errors.Take();
        }
    }
}

void ShakenTest::Shake(int actions) {
    for (; actions > 0; --actions) {
        const Monkey::Action action = monkey_.Next(drive::Controls(), engine::screen::SurfacePixels());
        // Noted before it runs, so that the action that fails is in the report.
        Note(fmt::format("{}  {}", fmt::join(action.commands, "; "), action.target));
        for (const std::string& command : action.commands) Run(command);
        RequireNoErrors();
        RequireNothingLost();
    }
}

void ShakenTest::Run(const std::string& command) {
    if (command == Monkey::kRestart || command == Monkey::kCrash) {
        // A restart would hide a game that is stuck.
        if (dice_.OneIn(2)) RequirePlayable();
        return StartAgain(command == Monkey::kCrash);
    }
    // Typing makes sense only while an input field is selected; otherwise the command is dropped.
    if (command.starts_with("type") && !engine::pointers::Selected().As<InputField>()) return;
    drive::RunCommand(*game, command);
    // A command can end the game, as leaving it does, and the commands that follow need a running
    // one.
    if (game->HasEnded()) StartAgain(false);
}

void ShakenTest::StartAgain(bool afterCrash) {
    if (!afterCrash) return Relaunch(dice_.Any({0.0, 600.0, 100'000.0}));
    // The new launch takes over the time the game's clock had reached, since the options still
    // hold the time of an earlier launch.
    options.now = platform::Clock().Now().ToIso();
    Launch();
}

void ShakenTest::RequireNothingLost() {
    if (!PlayerManager::Instance()->ready) return;
    const PlayerData& player = Player();
    Require(!HasDebts(player), "A balance is below zero");

    // An unfinished tutorial starts over at each launch.
    if (owned_.empty() && !player.tutorialDone) return;
    std::set<std::string> owned = ToysAndHats(player);
    for (const std::string& id : owned_) Require(owned.contains(id), id + " is lost");
    // What is owned now becomes the least that the next check accepts, so a new toy is guarded
    // from here on.
    owned_ = std::move(owned);
}

void ShakenTest::RequireNoErrors() {
    for (const std::string& line : errors.Take())
        Require(errorsAreExpected && !IsEscapedException(line), "Logged: " + line);
}

bool ShakenTest::TakeComplaint(std::string_view about) {
    std::vector<std::string> complaints;
    {
        const std::scoped_lock lock(complaintsMutex_);
        // The list is emptied whatever the text asked for, so complaints that do not match are
        // gone too. The search then runs on the copy, without holding up a thread that logs.
        complaints = std::exchange(complaints_, {});
    }
    return std::ranges::any_of(complaints, [&](const std::string& line) { return engine::Contains(line, about); });
}

void ShakenTest::RequirePlayable() {
    // With half a second stepped after each try, this allows about 300 seconds of game time.
    constexpr int kMostTries = 600;
    constexpr double kLongestGrabSeconds = 20;
    for (int tries = 0; tries < kMostTries; ++tries) {
        if (drive::ActiveScene() == scene_names::kMain && OpenPopups().empty() && CanTap("GrabButton") &&
            drive::ClawPhase() == "Moving") {
            Note("(dropping the claw)");
            TapAtOnce("GrabButton");
            // A tap that does not make the claw fall is no failure yet: the search goes on with
            // the next control.
            if (drive::ClawPhase() == "Falling") {
                const auto isBack = [] {
                    return drive::ClawPhase() == "Moving" || drive::ClawPhase() == "Interacting" ||
                           !OpenPopups().empty();
                };
                return Require(game->StepUntil(isBack, kLongestGrabSeconds), "The claw does not come back");
            }
        }
        TakeAWayOut();
        // Goes through Run so that a game which ended on the way is started again. It cannot call
        // itself without end, as only the restart and crash commands lead from Run to here.
        Run("step 0.5");
    }
    throw std::runtime_error("There is no way back to a claw that drops");
}

// Mostly what looks like an exit, and otherwise anything but leaving the game. Any control may be taken again, as a
// player would turn two pages to reach the third world.
void ShakenTest::TakeAWayOut() {
    static constexpr const char* kExits[]{"Close",     "Collect",      "Accept", "Next", "Ok",     "Key3",
                                          "No",        "Cancel",       "Back",   "Go",   "Unlock", "PreviousWorld",
                                          "NextWorld", "TapToContinue"};
    constexpr float kExitWeight = 30;
    auto controls = drive::Controls();
    std::erase_if(controls, [](const auto& each) { return !each.enabled || each.path.ends_with("/Quit"); });
    if (controls.empty()) return;
    // An exit weighs 30 against 1 for others: a single exit among ten other controls is taken
    // three times in four. The rest keep a chance, so a screen without a known exit can still be
    // left.
    const drive::Control& control = dice_.Weighted(controls, [](const drive::Control& each) {
        const auto matches = [&](const char* name) { return drive::PathMatches(each.path, name); };
        return std::ranges::any_of(kExits, matches) ? kExitWeight : 1;
    });
    Note("(on the way back) " + control.path);
    game->Tap(control.rect.Centre());
}

void ShakenTest::Require(bool condition, const std::string& otherwise) {
    if (!condition) throw std::runtime_error(otherwise);
}

std::string ShakenTest::ReadFile(const std::string& name) const {
    std::ifstream file(dataFolder.Path() + "/" + name, std::ios::binary);
    // A file that cannot be opened reads as an empty string.
    return {std::istreambuf_iterator<char>(file), {}};
}

void ShakenTest::WriteFile(const std::string& name, const std::string& bytes) const {
    const std::filesystem::path path = dataFolder.Path() + "/" + name;
    std::filesystem::create_directories(path.parent_path());
    // The stream is a temporary, so the file is written and closed before the method returns.
    // Earlier contents are replaced.
    std::ofstream(path, std::ios::binary) << bytes;
}
