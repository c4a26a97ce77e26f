/*
 * Reads the claw and the items out of the entity contexts and gives their places in surface
 * pixels, the same ones the touch commands take. Nothing here changes the game or runs a frame.
 */
#include "drive/machine_survey.h"

#include "engine/render/screen.h"
#include "gameplay/content/items_helper.h"
#include "gameplay/entities/contexts.h"

namespace drive {
namespace {

Vec2 ToPixel(Vec2 world) {
    return engine::screen::ToSurface().Point(engine::Camera::WorldToScreen(world));
}

EntityPtr Claw() {
    const EntityPtr claw = Contexts::sharedInstance().game->playerEntity();
    // Requires a grabbing position that is set as well as the entity, so callers that get a claw
    // can dereference the position unchecked.
    return claw && claw->hasGrabbingPosition() && claw->grabbingPosition().value ? claw : nullptr;
}

}  // namespace

std::string ClawPhase() {
    const EntityPtr claw = Claw();
    if (!claw) return "";
    // The first phase that holds wins, so this order decides if flags overlap. "Moving" is what
    // remains when none is set.
    if (claw->isFallingPhase()) return "Falling";
    if (claw->isGrabbingPhase()) return "Grabbing";
    if (claw->isReturningPhase()) return "Returning";
    if (claw->isRewardPhase()) return "Reward";
    return claw->isInteractingPhase() ? "Interacting" : "Moving";
}

Vec2 GrabPoint() {
    const EntityPtr claw = Claw();
    if (!claw) throw std::invalid_argument("there is no claw");
    return ToPixel(claw->grabbingPosition().value->WorldPosition());
}

std::vector<MachineItem> MachineItems() {
    std::vector<MachineItem> items;
    for (const ItemData& item : ItemsHelper::GetItems()) {
        // Only a held piñata is recorded without a type.
        items.push_back({item.itemType.empty() ? "Pinata" : item.itemType, item.dataId, ToPixel(item.position)});
    }
    return items;
}

}  // namespace drive
