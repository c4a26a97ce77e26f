#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/prelude.h"

// What a player sees and can touch. Rectangles are pixels from the top left, as in a picture.
namespace drive {

struct Control {
    std::string path;
    Rect rect;
    bool enabled;
};

struct ShownText {
    std::string path;
    std::string text;
    Rect rect;
    bool overflow;
    bool missesGlyphs;
    std::vector<std::string> lines = {};  // As wrapped.
    float size = 0;                       // Of the letters, in pixels of a screen 540 wide.
    Rect letters = {};                    // What the lines cover, within `rect`.
};

// Those that a tap at their centre would reach now, from the back to the front.
std::vector<Control> Controls();
std::vector<ShownText> Texts();
std::vector<std::string> OpenPopups();  // Oldest first.
std::string ActiveScene();

Vec2 PixelOfWorld(Vec2 world);

// Whether `path` ends in the pattern's last name and has its other names before that, in order.
bool PathMatches(std::string_view path, std::string_view pattern);

}  // namespace drive
