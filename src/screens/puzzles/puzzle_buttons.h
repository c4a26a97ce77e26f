#pragma once

#include <limits>

#include "engine/prelude.h"

class NotifyController;

// Opens the puzzle gallery, once the player owns enough toys.
class PuzzleButtonController : public Component {
public:
    void OpenPopup();
    void CheckPuzzleButtonState();

    Ref<NotifyController> notifyController;
    Ref<Node> enabled, disabled;
    Ref<Button> button;

    void OnEnable() override;
    void OnDisable() override;

private:
    bool HasEnoughToys() const;

    int amountOfToys = std::numeric_limits<int>::max();  // Until the data is there.
};

// The icon that announces a new piece.
class PuzzleIndicatorButtonController : public Component {
public:
    void OnButtonTap() { GoToPuzzleGallery(); }
    void GoToPuzzleGallery();

    Ref<NotifyController> nc;
};
