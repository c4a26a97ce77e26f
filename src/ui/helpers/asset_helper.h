#pragma once

#include <string>

#include "engine/scene/template.h"

// Where an item is shown.
enum class ItemAssetLocation { UI, MINIGAME, COLLECTION };

// Finds and makes the picture or object of an item. What cannot be made comes back empty.
struct AssetHelper {
    // The type is TOY, HAT, COIN, GEM or INGAMECURRENCY. Empty when there is no such item.
    static std::string GetAssetPathForItem(const std::string& type, const std::string& itemId,
                                           ItemAssetLocation location);

    // From a template or its resource path.
    static engine::Ref<engine::Node> InstantiateAsset(const engine::Template& asset, engine::Node& parent);
    static engine::Ref<engine::Node> InstantiateAsset(const std::string& type, const std::string& itemId,
                                                      engine::Node& parent, ItemAssetLocation location);
    static engine::Ref<engine::Node> InstantiateCurrencyAsset(const std::string& currencyType, engine::Node& parent);
};
