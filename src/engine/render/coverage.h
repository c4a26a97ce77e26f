#pragma once

#include <vector>

#include "engine/render/bitmap.h"

namespace engine {

// Where a raster shows anything, in square cells, so that drawing can pass over the empty parts: a frame's window or
// the sky between scattered stars would otherwise be blended pixel by pixel to no effect.
class Coverage {
public:
    struct Area {
        int x = 0, y = 0, width = 0, height = 0;  // In texels, from the top left.
    };

    static constexpr int kCell = 8;

    Coverage() = default;  // Everything shows.
    explicit Coverage(const Bitmap& bitmap);

    // The parts of `area` to draw: none when nothing in it shows, and `area` whole unless most of it is empty.
    std::vector<Area> PartsToDraw(const Area& area) const;

private:
    bool Shows(int column, int row) const { return shown_.empty() || shown_[row * columns_ + column]; }

    int columns_ = 0, rows_ = 0;
    std::vector<bool> shown_;  // Empty when every cell shows.
};

}  // namespace engine
