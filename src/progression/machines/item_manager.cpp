/*
 * Picks what a machine is filled with by drawing rows of its content. Both public methods draw a
 * content row and pass it to Add, which finds the item behind it and appends it to the list for
 * its type. The lists hold pointers to the data's own rows, so the same pointer can occur several
 * times.
 */
#include "progression/machines/item_manager.h"

#include "engine/core/log.h"
#include "foundation/data/dao.h"
#include "foundation/player/player_manager.h"
#include "foundation/utils/utils.h"
#include "progression/catalogs/toy_manager.h"

namespace {

// Only the first rows are piñatas that lie in machines.
constexpr std::size_t kPinataKinds = 2;

template <class Row>
void AddById(Rows<Row>& drawn, const std::vector<Row>& list, const std::string& id) {
    // An id without a row adds nothing, so the lists hold no null entries.
    if (const Row* row = FindRow(list, &Row::id, id)) drawn.push_back(row);
}

// Piñatas appear once half of the machine's toys are collected.
void AddPinata(Rows<Pinata>& drawn) {
    const std::string machineId = PlayerManager::Instance()->GetCurrentMachineToDisplay();
    const int owned = ToyManager::Instance()->GetOwnedToysThatAppearInTheMachine(machineId);
    const auto total = std::ssize(Toy::GetAllToysThatAppearInMachine(machineId));
    // Doubling the owned count avoids rounding. With 15 toys, 7 owned gives 14 < 15 and no piñata,
    // while 8 gives 16 and one is drawn. A machine without toys yields none.
    if (total == 0 || 2 * owned < total) return engine::log::Info("No Pinata for you! {}/{}", owned, total);

    Rows<Pinata> kinds = AllRows(DAO::Data().Items.Pinata);
    // The minimum matters when there are fewer rows than kPinataKinds, since resize would then pad
    // the list with null pointers that could be picked.
    kinds.resize(std::min(kinds.size(), kPinataKinds));
    if (const Pinata* pinata = Utils::PickAny(kinds)) drawn.push_back(pinata);
}

void Add(MachineItemsData& items, const ContentData& content) {
    const auto& rows = DAO::Data().Items;
    if (content.entityType == "EGG") AddById(items.eggs, rows.Egg, content.entityId);
    if (content.entityType == "COIN") AddById(items.coins, rows.Coin, content.entityId);
    if (content.entityType == "GEM") AddById(items.gems, rows.Gem, content.entityId);
    if (content.entityType == "PINATA") AddPinata(items.pinatas);
}

}  // namespace

MachineItemsData ItemManager::GetItemsForMachine(int amount) {
    const Rows<ContentData> content = ContentData::GetContentForActualMachine();
    const std::vector<int> weights = Column(content, &ContentData::weight);
    const int total = ContentData::GetContentWeightForActualMachine();

    MachineItemsData items;
    for (int draw = 0; draw < amount; ++draw) {
        // The weights are taken from the content in the same order, so one index serves both. A
        // negative index means that nothing was drawn, and the result then has fewer items than
        // asked for.
        if (const int index = Utils::ReturnRandomElementWithWeight(weights, total); index >= 0)
            Add(items, *content[index]);
    }
    return items;
}

MachineItemsData ItemManager::GetItemsForMachineByType(int amount, const std::string& machineId,
                                                       const std::string& type) {
    MachineItemsData items;
    const Rows<ContentData> content = ContentData::GetContentForMachineByType(machineId, type);
    // The empty check must come before the draws, which dereference the picked row. Types other
    // than coins and gems give an empty result.
    if (content.empty() || (type != "COIN" && type != "GEM")) return items;
    for (int draw = 0; draw < amount; ++draw) Add(items, *Utils::PickAny(content));
    return items;
}
