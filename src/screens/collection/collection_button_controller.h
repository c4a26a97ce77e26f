#pragma once

#include "progression/tutorial/hide_until_tutorial_done.h"

// Opens the toy collection. Its button is what it keeps hidden during the tutorial.
class CollectionButtonController : public HideUntilTutorialDone {
public:
    // Opens the collection of the world on display, or closes it.
    void ToggleContent();
    void ShowCollectionButtonAfterTutorialDone() { Reveal(); }
};
