/*
 * Gives coins, gems and pinatas the same catalog, each over its own list in Items, chosen at
 * compile time by a member pointer.
 */
#pragma once

#include "foundation/data/dao.h"
#include "foundation/utils/utils.h"
#include "progression/catalogs/catalog.h"

// The rows of one kind of item that lies in a machine.
template <class Manager, class Row, auto kList>
class ItemCatalog : public Catalog<Manager, Row> {
public:
    const Row* GetOneById(const std::string& id) { return FindRow(this->All(), &Row::id, id); }
    const Row* GetOneRandom() { return Utils::PickAny(this->All()); }

    // Replaces the base's wait for the end of the boot. If the data cannot be loaded yet, the rows
    // are left to the first lookup.
    void OnStart() override {
        if (DAO::EnsureLoaded()) this->All();
    }

private:
    Rows<Row> LoadRows() const override { return AllRows(DAO::Data().Items.*kList); }
};

class CoinManager : public ItemCatalog<CoinManager, Coin, &Datamodel::Items::Coin> {};
class GemManagar : public ItemCatalog<GemManagar, Gem, &Datamodel::Items::Gem> {};
class PinataManager : public ItemCatalog<PinataManager, Pinata, &Datamodel::Items::Pinata> {};
