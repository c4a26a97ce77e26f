/*
 * Turns an item's type, id and place of display into a resource path, and makes nodes from such
 * paths. The type selects the table to search, and PathOf then selects a column of the row found.
 * An unknown type or a missing row gives an empty path, which ends as a null node.
 */
#include "ui/helpers/asset_helper.h"

#include "foundation/data/dao.h"
#include "progression/catalogs/hat_manager.h"
#include "progression/catalogs/toy_manager.h"

namespace {

// Takes pointers to members, so that one function serves row types whose columns have different
// names. A location other than UI or MINIGAME reads the collection column.
template <class Row>
std::string PathOf(const Row* row, ItemAssetLocation location, std::string Row::*ui, std::string Row::*minigame,
                   std::string Row::*collection) {
    if (!row) return {};
    return row->*(location == ItemAssetLocation::UI         ? ui
                  : location == ItemAssetLocation::MINIGAME ? minigame
                                                            : collection);
}

// These rows use assetPath for both UI and COLLECTION; only MINIGAME has its own column.
template <class Row>
std::string PathOfMachineItem(const std::vector<Row>& list, const std::string& id, ItemAssetLocation location) {
    return PathOf(FindRow(list, &Row::id, id), location, &Row::assetPath, &Row::minigameAsset, &Row::assetPath);
}

}  // namespace

std::string AssetHelper::GetAssetPathForItem(const std::string& type, const std::string& itemId,
                                             ItemAssetLocation location) {
    const Datamodel& data = DAO::Data();
    if (type == "TOY")
        return PathOf(ToyManager::Instance()->GetToy(itemId), location, &Toy::asset, &Toy::minigameAsset, &Toy::asset);
    if (type == "HAT")
        return PathOf(HatManager::Instance()->GetHat(itemId), location, &Hat::uiAsset, &Hat::minigameAsset,
                      &Hat::collectionAsset);
    if (type == "COIN" || type == "COINS") return PathOfMachineItem(data.Items.Coin, itemId, location);
    if (type == "GEM" || type == "GEMS") return PathOfMachineItem(data.Items.Gem, itemId, location);
    // Here UI and MINIGAME share a column, and only COLLECTION differs.
    if (type == "INGAMECURRENCY") {
        return PathOf(FindRow(data.Minigame.Currency, &Currency::id, itemId), location, &Currency::assetPath,
                      &Currency::assetPath, &Currency::collectionAssetPath);
    }
    return {};
}

engine::Ref<engine::Node> AssetHelper::InstantiateAsset(const engine::Template& asset, engine::Node& parent) {
    return asset.Instantiate(parent);
}

engine::Ref<engine::Node> AssetHelper::InstantiateAsset(const std::string& type, const std::string& itemId,
                                                        engine::Node& parent, ItemAssetLocation location) {
    const std::string path = GetAssetPathForItem(type, itemId, location);
    // The path converts to a Template, which selects the two-argument overload.
    return path.empty() ? nullptr : InstantiateAsset(path, parent);
}

engine::Ref<engine::Node> AssetHelper::InstantiateCurrencyAsset(const std::string& currencyType, engine::Node& parent) {
    return InstantiateAsset("INGAMECURRENCY", currencyType, parent, ItemAssetLocation::COLLECTION);
}
