#pragma once

#include <mutex>
#include <set>

#include "play/shaken/monkey.h"
#include "support/play_test.h"

// Lets a monkey loose on the game, and holds the game to what must survive anything.
class ShakenTest : public PlayTest {
protected:
    // Plays each round on a clean device. One that throws or leaves an error fails with its seed and last actions.
    void ForEachRound(int fullSize, const std::function<void(Dice&)>& play);

    // Throws when a balance falls below zero, or a toy or hat is lost.
    void Shake(int actions);
    // Finds the way back as a player would, without a restart, and drops the claw. Throws when there is none.
    void RequirePlayable();

    void RequireNothingLost();
    void RequireNoErrors();

    void Describe(std::string round) { round_ = std::move(round); }  // For the report of a failure.
    void Note(std::string line) { history_.push_back(std::move(line)); }
    static void Require(bool condition, const std::string& otherwise);

    std::string ReadFile(const std::string& name) const;
    void WriteFile(const std::string& name, const std::string& bytes) const;

    // Whether a warning or an error with this text in it has been logged since the last call.
    bool TakeComplaint(std::string_view about = {});

    // The game may then report errors in its own words; an exception that escapes still fails the round.
    bool errorsAreExpected = false;

private:
    void Run(const std::string& command);
    void StartAgain(bool afterCrash);
    void TakeAWayOut();

    Monkey monkey_{0};
    Dice dice_;
    std::string round_;
    std::vector<std::string> history_;
    std::set<std::string> owned_;
    std::mutex complaintsMutex_;  // The save's worker logs too.
    std::vector<std::string> complaints_;
    engine::log::Listener listener_{[this](engine::log::Level level, std::string_view line) {
        if (level == engine::log::Level::Info || engine::log::IsStartNotice(line)) return;
        const std::scoped_lock lock(complaintsMutex_);
        complaints_.emplace_back(line);
    }};
};
