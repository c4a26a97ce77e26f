#pragma once

#include <string>

#include "screens/collection/page_button_controller.h"

// A page button that is marked while its puzzle has new pieces.
class PuzzlePageButtonController : public PageButtonController {
public:
    static constexpr const char* kPrefab = "UI/PuzzlePageButton";

    void Follow(const std::string& puzzleId);
};
