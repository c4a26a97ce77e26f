#pragma once

#include "engine/prelude.h"

struct Toy;

// One slot of the collection's grid.
class CollectionItemController : public Component {
public:
    void SetToy(const Toy* newToy, bool isViewable);  // Null empties the slot.
    void SetViewable(bool isViewable) { SetToy(toy, isViewable); }
    void OnCollectionItemClick();
    void CheckIfHasCoinsAvailable() {}

    Ref<Node> toyHolder;
    Event<const Toy* /*owned, or null*/> OnOwnedToyChanged;

private:
    const Toy* toy = nullptr;
    bool viewable = false;
};
