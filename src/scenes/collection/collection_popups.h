#pragma once

#include "engine/prelude.h"

// "PopupCollectionContent", a world's toys on their shelves, and "PopupCollectionItem", one toy's card.
void BuildCollectionPopups(Node& popups);

// The toy that stands in a slot.
void RegisterCollectionTemplates();
