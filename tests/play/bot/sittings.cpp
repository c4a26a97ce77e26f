/*
 * Plays the game in sittings of limited clock time, either several a day with a relaunch between
 * them or a single long one in a data folder of its own. A sitting enters the machine and takes
 * turns until its time is up or, unless the bot is eager, a turn finds nothing to do. The diary
 * carries days, minutes and milestones across sittings.
 */
#include <filesystem>

#include "platform/clock.h"
#include "play/bot/bot.h"

namespace {

constexpr const char* kInstallTime = "2027-03-01T08:00:00-06:00";
constexpr int kSittingHours[]{8, 13, 20};
constexpr double kSittingSeconds = 600;
constexpr int kSeedStride = 1000;
constexpr double kThinkingSeconds = 1;
// A popup that springs up under the finger spoils a turn. So many in a row, and the game is stuck.
constexpr int kMostSpoiledTurns = 3;

engine::DateTime Now() {
    return platform::Clock().Now();
}

}  // namespace

void Bot::PlayDays(int days) {
    options.now = kInstallTime;
    Launch();
    // The install time is 08:00 and the first sitting hour is 8, so this is midnight of the
    // install day. The two must change together, or every later sitting shifts.
    const engine::DateTime firstMidnight = engine::DateTime::Parse(kInstallTime)->AddHours(-kSittingHours[0]);
    while (diary.now.day < days && !diary.Has(Diary::kTheEnd) && !HasFailure()) {
        const engine::DateTime midnight = firstMidnight.AddDays(diary.now.day++);
        hasChosenWorld_ = false;
        for (const int hour : kSittingHours) {
            options.seed += kSeedStride;  // As on a phone, no launch repeats the draws of another.
            if (const double away = (midnight.AddHours(hour) - Now()).TotalSeconds(); away > 0) Relaunch(away);
            PlaySitting(kSittingSeconds);
        }
    }
    fmt::print("{}", diary.Table());
}

void Bot::PlayAtOneGo(double minutes) {
    options.dataDir = fmt::format("{}/{}", dataFolder.Path(), ++gamesAtOneGo_);
    std::filesystem::create_directories(options.dataDir);
    options.now = kInstallTime;
    diary = Diary();
    isEager_ = true;
    Launch();
    PlaySitting(minutes * 60);
}

void Bot::PlaySitting(double seconds) {
    const engine::DateTime start = Now();
    const double minutesBefore = diary.now.minutesPlayed;
    sittingEnd_ = start.AddSeconds(seconds);
    emptyGrabs_ = 0;
    EnterMachine();

    int spoiledTurns = 0;
    // A spoiled turn leaves `busy` as it was, so another turn is tried.
    for (bool busy = true; (busy || isEager_) && SecondsLeftToPlay() > 0;) {
        try {
            Step(kThinkingSeconds);
            ClosePopups();
            busy = TakeTurn();
            spoiledTurns = 0;
        } catch (const std::runtime_error& error) {
            fmt::print("A turn of day {} was spoiled: {}\n", diary.now.day, error.what());
            if (++spoiledTurns == kMostSpoiledTurns) throw;
        }
        // Counted afresh from the start of the sitting, so spoiled turns cost minutes too.
        diary.now.minutesPlayed = minutesBefore + (Now() - start).TotalSeconds() / 60;
        diary.NoteMilestones();
    }
    diary.toysAfterSitting.push_back(diary.now.toys);
}

bool Bot::TakeTurn() {
    // The order is the priority: the first move that returns true ends the turn, and those after
    // it are not tried.
    return OpenReadyEgg() || (isEager_ && PayToHatch()) || ClaimTask() || SpinWheel() || OpenChest() ||
           RevealPuzzlePiece() || BuySlot() || OpenWorld() || MoveOn() || BuyHat() || SpinGacha() || GrabEgg() ||
           PayToHatch() || GrabTreasure() || Refill() || WaitForEgg();
}

double Bot::SecondsLeftToPlay() const {
    return (sittingEnd_ - Now()).TotalSeconds();
}
