/*
 * Fills the machine and keeps its contents saved. Items come from the saved list when the data
 * becomes ready, or from a fresh draw on request, and ItemsHelper creates both kinds as entities
 * without a view. Once an item has its view, it is moved to its saved pose or to a random spawn
 * point, and saving is allowed again. Loading turns saving off first, because a save made halfway
 * could record an incomplete machine.
 */
#include "gameplay/content/content_systems.h"

#include "foundation/player/player_manager.h"
#include "gameplay/content/items_helper.h"
#include "gameplay/views/view_controller.h"
#include "progression/catalogs/item_catalogs.h"
#include "progression/catalogs/toy_manager.h"
#include "progression/eggs/egg_manager.h"
#include "progression/machines/item_manager.h"

namespace {

constexpr int kFullLoad = 18;
// For a machine whose every toy the player owns.
constexpr int kLeastLightLoad = 8;
constexpr int kMostLightLoad = 12;

// Row is deduced from the create function, so a call names only the manager. An id that the
// catalogue does not know is skipped, and the rest of the list still loads.
template <class Manager, class Row>
void Restore(const ItemData& item, Entity& (*create)(const Row&, Context&), Context& game) {
    const Row* row = Manager::Instance()->GetOneById(item.dataId);
    if (!row) return engine::log::Warning("Skipping the saved {} \"{}\", which is unknown", item.itemType, item.dataId);
    create(*row, game).AddSavedPosition(item.position, item.rotation.ToDegrees());
}

}  // namespace

void LoadMachineContentSystem::React(const Entities&) {
    const auto items = PlayerManager::Instance()->GetItemsInTheMachine();
    if (!items || items->empty()) return;
    PlayerManager::Instance()->SaveAllowed = false;
    for (const ItemData& item : *items) {
        if (item.itemType == "Egg") Restore<EggManager>(item, ItemsHelper::CreateEgg, Game());
        if (item.itemType == "Coin") Restore<CoinManager>(item, ItemsHelper::CreateCoin, Game());
        if (item.itemType == "Gem") Restore<GemManagar>(item, ItemsHelper::CreateGem, Game());
        if (item.itemType == "Pinata") Restore<PinataManager>(item, ItemsHelper::CreatePinata, Game());
    }
}

bool SpawnMachineContentSystem::Filter(const Entity&) const {
    return PlayerManager::Instance()->IsTutorialDone();
}

void SpawnMachineContentSystem::React(const Entities&) {
    const ToyManager& toys = *ToyManager::Instance();
    const bool toysLeft = toys.GetOwnedToysByMachineCount() < std::ssize(toys.GetAllToys());
    // The upper bound of an integer Range is exclusive, hence the + 1: Range(8, 13) gives 8 to 12
    // items. As long as a toy is still missing, the load is a fixed 18.
    const int count = toysLeft ? kFullLoad : engine::random::Range(kLeastLightLoad, kMostLightLoad + 1);

    const MachineItemsData content = ItemManager::GetItemsForMachine(count);
    for (const Gem* gem : content.gems) ItemsHelper::CreateGem(*gem, Game());
    for (const Coin* coin : content.coins) ItemsHelper::CreateCoin(*coin, Game());
    for (const Egg* egg : content.eggs) ItemsHelper::CreateEgg(*egg, Game());
    for (const Pinata* pinata : content.pinatas) ItemsHelper::CreatePinata(*pinata, Game());
}

PlaceItemsInSpawnPointSystem::PlaceItemsInSpawnPointSystem(Contexts& contexts)
    : ReactiveClawSystem(contexts, &Contexts::game, GameMatcher::View),
      _spawnPoints(Game().GetGroup(GameMatcher::SpawnPoint)) {}

void PlaceItemsInSpawnPointSystem::React(const Entities& items) {
    const Entities points = _spawnPoints->GetEntities();
    for (const EntityPtr& item : items) {
        Node& view = item->view().value->GetNode();
        // With neither a saved pose nor a spawn point, the item stays where its view was made.
        if (item->hasSavedPosition()) {
            view.SetPosition(item->savedPosition().position).SetRotation(item->savedPosition().rotation);
        } else if (!points.empty()) {
            view.SetPosition(points[engine::random::Range(0, _spawnPoints->Count())]->position().value);
        }
    }
}

bool SaveMachineContentSystem::Filter(const Entity& entity) const {
    return entity.isItem() && entity.hasView() && PlayerManager::Instance()->IsTutorialDone();
}

// Reacts to the same new views as PlaceItemsInSpawnPointSystem and has to run after it, or the
// save could record items before they are in place.
void SaveMachineContentSystem::React(const Entities&) {
    PlayerManager::Instance()->AllowToSave();
    PlayerManager::Instance()->SavePlayer();
}
