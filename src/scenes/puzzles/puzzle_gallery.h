#pragma once

#include "engine/prelude.h"

// "PopupPuzzleGallery".
void BuildPuzzleGallery(Node& popups);

// The gallery's page, piece, page button and finger, and every puzzle's picture.
void RegisterPuzzleTemplates();
