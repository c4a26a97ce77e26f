#pragma once

#include "engine/prelude.h"

// Marks the node under which a template expects its item's picture.
class AssetContainerController : public Component {
public:
    Ref<Node> assetContainer;
};
