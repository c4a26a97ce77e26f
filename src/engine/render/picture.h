#pragma once

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

namespace engine {

// Something that can be turned into pixels at any size: vector art, a photograph, a block of text. Never changes.
class Picture {
public:
    virtual ~Picture() = default;

    // Throws when the picture is broken.
    virtual Bitmap Rasterise(int width, int height) const = 0;

    std::string name;
    Vec2 size{1, 1};  // In canvas units.
    Vec2 pivot{0.5f, 0.5f};
    Margins slices;               // The borders that keep their size when the picture is stretched.
    bool mainThreadOnly = false;  // Otherwise it is rasterised off the frame's path.
    bool plainWhite = false;
};

}  // namespace engine
