#pragma once

#include <string>
#include <vector>

#include "engine/prelude.h"

class CollectionItemController;
class UILoadSpriteFromResources;
struct Toy;

// The collection's grid: owned toys in colour and alive, the others as silhouettes. Its slots serve every page.
class CollectionController : public Component {
public:
    static constexpr const char* kToyPrefab = "ToyPrefab";
    static constexpr const char* kIdleState = "toyIdle";
    static constexpr int kWholeList = -1;  // As both `from` and `count`.

    // Ranges are of all the world's toys. An empty id is the world on display.
    void ShowToysInRange(int from, int count, const std::string& machineId);
    void FillAllSlotsWithBlackVersionOfAssets(int from, int count, const std::string& machineId);
    void AddItemToCollection(int index);
    void ClearAllToysShown();

    int itemPerGrid = 20;
    Template collectionItemPrefab;
    Ref<Node> GridContent;
    Color colorWhenBlack = Color::Black();

private:
    struct Slot {
        Ref<CollectionItemController> item;
        Ref<UILoadSpriteFromResources> picture;
        Ref<Animator> animator;
    };

    void EnsureSlots(int count);
    void ShowSilhouette(const Slot& slot, const Toy* toy);

    std::vector<Slot> slots_;
    std::vector<std::string> preShownToysIds;
};
