#pragma once

#include "engine/prelude.h"

// Switches a shelf between its plain look and that of a complete collection.
class CollectionShelfController : public Component {
public:
    void SetupDisplay(bool isCollectionCompleted, bool isChecklistShelf, bool isChecklistCollectionComplete);

    Ref<Node> normalContainer;
    Ref<Node> awesomeContainer;
    Ref<Node> checklistContainer, checklistNormalContainer, checklistAwesomeContainer;  // Optional.
};
