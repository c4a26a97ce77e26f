/*
 * Builds item entities from catalogue rows, and turns the items on show back into ItemData.
 * LoadMachineContentSystem compares the saved type with the same words that TypeOf returns, so the
 * two must change together.
 */
#include "gameplay/content/items_helper.h"

#include "foundation/data/rows/eggs.h"
#include "foundation/data/rows/machine_items.h"
#include "gameplay/entities/contexts.h"
#include "gameplay/views/view_controller.h"

namespace {

template <class Row>
Entity& CreateItem(const Row& row, Context& context) {
    Entity& item = context.CreateEntity().AddPrefabName(row.minigameAsset).IsItem(true);
    // The entity id is only the creation index as text, and a restored item gets a new one. What
    // identifies the item across a save is the row's id in DataId.
    return item.AddEntityId(std::to_string(item.CreationIndex())).AddDataId(row.id);
}

std::string TypeOf(const Entity& item) {
    if (item.isEgg()) return "Egg";
    if (item.isGem()) return "Gem";
    if (item.isCoin()) return "Coin";
    // An interactable piñata is already being tapped. Saved as "Pinata", it would come back from
    // CreatePinata with all of its taps.
    return item.isPinata() && !item.isInteractable() ? "Pinata" : "";
}

}  // namespace

Entity& ItemsHelper::CreateEgg(const Egg& egg, Context& context) {
    return CreateItem(egg, context).IsEgg(true);
}

Entity& ItemsHelper::CreateCoin(const Coin& coin, Context& context) {
    return CreateItem(coin, context).IsCoin(true);
}

Entity& ItemsHelper::CreateGem(const Gem& gem, Context& context) {
    return CreateItem(gem, context).IsGem(true);
}

Entity& ItemsHelper::CreatePinata(const Pinata& pinata, Context& context) {
    Entity& item = CreateItem(pinata, context).IsPinata(true).IsUseOnTouchBegan(true);
    item.AddOnInteractableVfx("MiniGame/Particles/ArrowIndicator")
        .AddRewardId(pinata.rewardId)
        .AddUsesAmount(pinata.maxTaps);
    if (!pinata.OnDestroyVfx.empty()) item.AddOnDestroyVfx(pinata.OnDestroyVfx);
    return item;
}

std::vector<ItemData> ItemsHelper::GetItems() {
    constexpr auto kShownItems = AllOf(GameMatcher::Item, GameMatcher::View, GameMatcher::DataId);
    std::vector<ItemData> items;
    for (const EntityPtr& item : Contexts::sharedInstance().game->GetGroup(kShownItems)->GetEntities()) {
        const Ref<ViewController> view = item->view().value;
        // An item marked for destruction may still have its view for a while; listing it would
        // bring back something already paid out.
        if (!view || item->isDestroy()) continue;
        items.push_back({.position = {view->position(), 0},
                         .rotation = Quaternion::FromDegrees(view->GetNode().Rotation()),
                         .itemType = TypeOf(*item),
                         .dataId = item->dataId().value});
    }
    return items;
}
