/*
 * Declares a card that is reused for each toy: Show replaces its contents and then opens it.
 */
#pragma once

#include "ui/popups/popup_base_controller.h"

class RarityGroupController;
class ToyImageController;
struct Toy;

// One toy's card.
class PopupCollectionItem : public PopupBaseController {
public:
    static constexpr char kName[] = "PopupCollectionItem";

    void Show(const Toy& toy);
    void ToggleActive() { ToggleVisibility(); }

    // Show uses the labels, the stars and the picture without a check, so all five must be set.
    Ref<Label> title;
    Ref<Label> description;
    Ref<Label> worldName;
    Ref<RarityGroupController> rgc;
    Ref<ToyImageController> toyImageController;
    Event<const Toy&> OnToyShown;
};
