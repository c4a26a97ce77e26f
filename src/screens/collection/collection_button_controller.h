#pragma once

#include "engine/prelude.h"

// Opens the toy collection. It keeps its button hidden until the tutorial is done, so it sits on another node.
class CollectionButtonController : public Component {
public:
    // Opens the collection of the world on display, or closes it.
    void ToggleContent();
    void ShowCollectionButtonAfterTutorialDone() { collectionButton->SetActive(true); }

    Ref<Node> collectionButton;

    void OnStart() override;
};
