#pragma once

#include "ui/popups/popup_base_controller.h"

// Tells of a new puzzle piece, and leads to its puzzle.
class PopupGetPuzzleController : public PopupBaseController {
public:
    static constexpr char kName[] = "PopupGetPuzzle";

    void Init(int quantity);
    void GoToPuzzleGallery();

    void ShowPopup() override;

    Ref<Label> hintDescription;
    Ref<Label> worldTitle;
};
