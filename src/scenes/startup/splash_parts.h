#pragma once

#include "scenes/theme/theme.h"

// What the start-up screens share, so that one follows another without a jump.
namespace splash {

// Fills its parent.
Image& Backdrop(Node& parent, std::string name, Sprite picture = "Ui/wall");
// A layer that hides the game, and keeps touches and the back key from it.
Node& Cover(Node& parent, std::string name);
Image& StudioLogo(Node& parent);
// The title picture with the game's logo and version.
Node& Title(Node& parent);
void Spinner(Node& parent);
Image& LoadingBar(Node& parent);
Label& LoadingText(Node& parent, const theme::Words& words = {});

}  // namespace splash
