#pragma once

#include "foundation/data/base_dao.h"

struct Machine;

// One weighted entry of what a machine is filled with.
struct ContentData : BaseDAO {
    std::string id;          // The content set, which a machine names as its contentDataId.
    std::string entityType;  // EGG, COIN, GEM or PINATA.
    std::string entityId;
    int weight = 0;
    int amountOfToys = 0;  // The tier.
    ENGINE_FIELDS(id, entityType, entityId, weight, amountOfToys)

    using ByMachine = std::map<std::string, Rows<ContentData>>;
    using ByMachineAndTier = std::map<std::string, RowIndex<ContentData, int>>;

    static void Prefetch();
    static const ByMachine& GetAllMachineContent();
    static const ByMachineAndTier& CacheAllMachineContentPerMachinePerToyAmount();
    // Every tier, and one tier.
    static Rows<ContentData> GetContentForMachine(const std::string& machineId);
    static Rows<ContentData> GetContentForMachine(const std::string& machineId, int amountOfToys);
    static Rows<ContentData> GetContentForMachineByType(const std::string& machineId, const std::string& type);

    // The second-highest tier until the current machine's puzzles are complete, then the highest that the toys reach.
    static Rows<ContentData> FilterContentByToysAmount(const Rows<ContentData>& list, int toysOwned);
    static Rows<ContentData> GetContentForActualMachine();
    static int GetContentWeightForActualMachine();

    // The first machine that holds this item, or else the current one.
    static const Machine* GetMachineForContent(const std::string& contentId);
};
