#pragma once

#include <functional>
#include <optional>

#include "engine/prelude.h"

class ItemController;

// One hatching slot: locked, empty, or holding an egg.
class SlotButtonController : public Component {
public:
    void Init(int slot, bool isLocked, std::function<void()> onUnlock);
    void ShowAsLocked(bool isLocked);
    void ShowSlotArt();  // One marker for each boost applied to the egg.

    void OnTap();  // Offers a locked slot for sale; otherwise the tap is the egg's.
    void UnlockSlot();
    void CollectEgg(bool forced = false);
    void Clean();  // Takes the egg object away in a puff.

    Ref<ItemController> Item() const;
    // What the popup charges for the next slot to unlock in the current world.
    static std::optional<int> NextSlotPrice();

    Ref<Node> unlockGroup;
    Template puffPrefab;
    Ref<Animator> unlockAnimation;
    Ref<Node> boosts;
    int slotIndex = -1;

private:
    bool IsLocked() const;
    void PayForSlot(int price);

    std::function<void()> onUnlock;
};
