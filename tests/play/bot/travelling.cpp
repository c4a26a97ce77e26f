/*
 * Moves the bot between worlds and reveals puzzle pieces. The choice is read from the game's
 * managers and the player's record, while the move itself is made by tapping, as a player would.
 * Unlocking and moving on share one path: show the world, then enter it and wait until it can be
 * played. A turn method returns true only when it has acted.
 */
#include "engine/core/lists.h"
#include "foundation/data/rows/puzzles.h"
#include "play/bot/bot.h"
#include "play/bot/collection.h"
#include "progression/catalogs/toy_manager.h"
#include "progression/machines/machine_manager.h"

bool Bot::OpenWorld() {
    MachineManager& worlds = *MachineManager::Instance();
    for (const auto* world : ::Machine::GetAll()) {
        if (world->id == ::Machine::kFirstId) continue;
        const bool isEarned = worlds.IsMachinePlayableButPrizeNotRedeemed(world->id);
        const bool isAffordable = world->toysToUnlockAmount == ::Machine::kGemsOnly &&
                                  !worlds.IsMachinePlayable(world->id) &&
                                  Record().GetPremiumCurrency() >= world->gemsUnlockAmount;
        if (!isEarned && !isAffordable) continue;

        ShowWorld(world->id);
        if (isEarned) {
            Tap("Unlock");
        } else {
            Tap(CanTap("Sale") ? "Sale" : "Go");
            Tap("PopupWorldLocked/Buy");
        }
        Step(kUnlockSeconds);
        ClosePopups();
        EnterShownWorld();
        return true;
    }
    return false;
}

// Each morning, and when a world runs dry, goes where the most toys are missing.
bool Bot::MoveOn() {
    // The exchange sets the flag whatever follows. The first call of a day therefore goes on to
    // compare worlds even if this one has more to give; later calls do so only once it has run
    // dry.
    if (std::exchange(hasChosenWorld_, true) && collection::HasMoreToGive(Record().GetCurrentMachine())) return false;
    const auto open = engine::Filter(::Machine::GetAll(), [](const auto* world) {
        return MachineManager::Instance()->IsMachinePlayable(world->id) && collection::HasMoreToGive(world->id);
    });
    if (open.empty()) return false;
    const auto toysOf = [](const auto* world) { return ToyManager::Instance()->GetOwnedToysByMachineCount(world->id); };
    // The fewest owned toys win, and the first in the list wins a tie. The check for an empty list
    // must come first, since `min` needs an element.
    const std::string best = std::ranges::min(open, {}, toysOf)->id;
    if (best == Record().GetCurrentMachine()) return false;

    ShowWorld(best);
    EnterShownWorld();
    return true;
}

void Bot::ShowWorld(const std::string& machineId) {
    const auto place = [](const std::string& id) { return MachineManager::Instance()->GetMachineListIndex(id, false); };
    OpenWorlds();
    // From index 5 to index 2 gives -3, which is three taps on "PreviousWorld"; 0 turns no page.
    const int steps = place(machineId) - place(PlayerManager::Instance()->GetCurrentMachineToDisplay());
    for (int step = 0; step < std::abs(steps); ++step) Page(steps > 0 ? "NextWorld" : "PreviousWorld");
}

void Bot::EnterShownWorld() {
    Tap("Go");
    WaitForScene("MainScene");
    WaitUntil([] { return !Machine().empty(); });
    emptyGrabs_ = 0;
}

bool Bot::RevealPuzzlePiece() {
    const auto puzzles = ::Machine::GetPuzzlesByMachine(Record().GetCurrentMachine());
    for (std::size_t page = 0; page < puzzles.size(); ++page) {
        const auto pieces = Record().GetUnseenPuzzlePiecesIndexes(puzzles[page]->id);
        if (pieces.empty()) continue;
        Tap("PuzzlesButton");
        if (const std::string button = fmt::format("Page{}", page + 1); CanTap(button)) Page(button);
        for (const int piece : pieces) Tap(fmt::format("Piece{}", piece));
        // One page a turn; pieces of later pages wait for the next call.
        return true;
    }
    return false;
}
