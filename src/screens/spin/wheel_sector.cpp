#include "screens/spin/wheel_sector.h"

#include "foundation/data/dao.h"
#include "ui/helpers/asset_helper.h"

namespace {
// Coins have no amount to show: theirs is drawn when they are won.
std::string AmountOf(const Reward& reward) {
    if (reward.type == "INGAMECURRENCY") return std::to_string(reward.quantity);
    const Gem* gem = FindRow(DAO::Data().Items.Gem, &Gem::id, reward.itemId);
    return gem ? std::to_string(gem->gemsAmount * reward.quantity) : "";
}
}  // namespace

void WheelSector::Show(const Reward& reward) {
    picture->sprite = AssetHelper::GetAssetPathForItem(reward.type, reward.itemId, ItemAssetLocation::UI);
    amount->SetText(AmountOf(reward));
}
