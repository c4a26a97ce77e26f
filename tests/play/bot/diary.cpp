/*
 * Turns the changing state of the player's record into a dated list of milestones. The constructor
 * pairs each name with a test, NoteMilestones moves those whose test holds from ahead_ to
 * reached_, and the queries read only reached_. The day and the minutes in now must be up to date
 * before NoteMilestones is called, which fills in the toys alone.
 */
#include "play/bot/diary.h"

#include "foundation/data/rows/machines.h"
#include "foundation/player/player_manager.h"
#include "play/bot/collection.h"

namespace {

// The milestones test for equality with these totals, so they have to change together with the
// game's content.
constexpr int kWorlds = 5, kPuzzles = 6, kToys = 540;

const PlayerManager& Record() {
    return *PlayerManager::Instance();
}

}  // namespace

Diary::Diary() {
    using namespace collection;
    ahead_ = {
        {"First toy", [] { return Toys() > 0; }},
        {"The wheel", [] { return Record().GetDailySpinsDoneInALifetime() > 0; }},
        {"The chest", [] { return Record().HasAnyChestBeenClaimed(); }},
        {"First puzzle piece", [] { return Record().IsAnyPuzzlePieceUnlocked(); }},
        {"Speed Up boost", [] { return Record().IsUnlocked("SPEEDUP"); }},
        {"Double Prize boost", [] { return Record().IsUnlocked("DOUBLEREWARD"); }},
        {"New Toy boost", [] { return Record().IsUnlocked("GUARANTEEDTOY"); }},
        {"Second slot", [] { return Record().GetFreeSlotsAmount() >= 2; }},
        {"Third slot", [] { return Record().GetFreeSlotsAmount() >= 3; }},
        {"First puzzle", [] { return CompletePuzzles() > 0; }},
        {"All six puzzles", [] { return CompletePuzzles() == kPuzzles; }},
        {"All 500 toys of the eggs", HasEveryEggToy},
        {"All 540 toys", [] { return Toys() == kToys; }},
        {"Every hat not sold for money", [] { return MissingHats().empty(); }},
        {kTheEnd, [] { return Toys() == kToys && CompletePuzzles() == kPuzzles && MissingHats().empty(); }},
    };
    // The test looks at the current world, so a visit is noted only if NoteMilestones runs during
    // it. The lambda copies the loop variable, which is gone by the time it is called.
    for (int world = 2; world <= kWorlds; ++world) {
        ahead_.push_back(
            {fmt::format("World {}", world), [=] { return Record().GetCurrentMachine() == WorldId(world); }});
    }
}

void Diary::NoteMilestones() {
    now.toys = collection::Toys();
    // Erasing a milestone as it is noted keeps its first moment, even if its test turns false
    // later, as it does when the player leaves a world. Those reached in the same call share one
    // moment.
    std::erase_if(ahead_, [this](const Milestone& milestone) {
        if (!milestone.isReached()) return false;
        reached_.emplace_back(milestone.name, now);
        return true;
    });
}

bool Diary::Has(const std::string& milestone) const {
    return std::ranges::any_of(reached_, [&](const auto& entry) { return entry.first == milestone; });
}

Diary::Moment Diary::When(const std::string& milestone) const {
    for (const auto& [name, moment] : reached_) {
        if (name == milestone) return moment;
    }
    throw std::runtime_error(fmt::format("\"{}\" had not come by day {}", milestone, now.day));
}

std::string Diary::Table() const {
    std::string table = "| Milestone | Day | Minutes played | Toys |\n| --- | ---: | ---: | ---: |\n";
    for (const auto& [name, moment] : reached_) {
        table += fmt::format("| {} | {} | {:.0f} | {} |\n", name, moment.day, moment.minutesPlayed, moment.toys);
    }
    return table;
}
