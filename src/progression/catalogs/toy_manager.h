#pragma once

#include "foundation/data/rows/collectibles.h"
#include "progression/catalogs/catalog.h"

// The toys of each machine, and how many of them the player has. An empty machine id is the current machine.
class ToyManager : public Catalog<ToyManager, Toy> {
public:
    const Toy* GetToy(const std::string& id) const;
    const Rows<Toy>& GetAllToys(const std::string& machineId = {}) const;
    Rows<Toy> GetAllChecklistToys(const std::string& machineId = {}) const;

    int GetOwnedToysThatAppearInTheMachine(const std::string& machineId = {}) const;
    int GetOwnedChecklistToysThatAppearInTheMachine(const std::string& machineId = {}) const;
    // All but the checklist toys: the count that most rules go by.
    int GetOwnedToysByMachineCount(const std::string& machineId = {}) const;

    // Any toy that the player lacks and that is not a checklist toy; empty when there is none.
    std::string GetNotOwnedToyId(const std::string& machineId, const std::vector<std::string>& notConsider = {}) const;

private:
    Rows<Toy> LoadRows() const override { return Toy::GetAllToys(); }
    Rows<Toy> OwnedToys(const std::string& machineId) const;
};
