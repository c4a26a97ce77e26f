#pragma once

#include <string>
#include <vector>

#include "engine/prelude.h"
#include "foundation/data/rows/collectibles.h"

class HatCollectionItemController;
class PopupHatSelectorController;

// One page of the hat shelf.
class HatCollectionController : public Component {
public:
    // At most `count` hats from that place in the list; -1 for either means them all.
    static Rows<Hat> GetHatsInRange(int from, int count);
    void ShowHatsInRange(int from, int count);
    void ClearAllHatsShown();

    void AddItemToCollection(const std::string& hatId) { ShowHat(hatId, false); }
    void ShowHat(const std::string& hatId, bool forceSelection);
    void SelectHatWithId(const std::string& hatId);  // Only an owned hat of this page.
    void SelectHat(HatCollectionItemController& item, const Hat& hat);

    Template collectionItemPrefab;
    Ref<Node> GridContent;
    Ref<PopupHatSelectorController> hatSelectorController;

private:
    void FillAllSlotsWithBlackVersionOfAssets(int from, int count);
    Ref<HatCollectionItemController> CellOf(const std::string& hatId) const;

    std::vector<Ref<HatCollectionItemController>> cells_;
};
