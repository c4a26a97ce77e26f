/*
 * Writes both totals when the menu is enabled and the game is ready. A toy or hat gained while it
 * stays open shows at the next enabling.
 */
#include "screens/collection/main_menu_counters.h"

#include "foundation/boot/initialization_manager.h"
#include "foundation/data/rows/collectibles.h"
#include "foundation/player/player_manager.h"

void MainMenuCounters::OnEnable() {
    InitializationManager::WhenReady(*this, [this] {
        const PlayerManager& player = *PlayerManager::Instance();
        totalToys->SetText(std::to_string(player.GetCollectedToysCount()));
        totalHats->SetText(fmt::format("{}/{}", player.GetOwnedHats().size(), Hat::GetAllHats().size()));
    });
}
