/*
 * Marks once which cells of a bitmap hold visible texels, then answers each request to draw an
 * area with nothing, the whole area or a few rectangles around the marked cells. The rectangles do
 * not overlap, so blending them touches no texel twice.
 */
#include "engine/render/coverage.h"

#include <algorithm>
#include <functional>

namespace engine {

Coverage::Coverage(const Bitmap& bitmap) {
    // Rounds up, so that a partial cell at the edge counts: 17 texels take 3 cells.
    columns_ = (bitmap.width + kCell - 1) / kCell;
    rows_ = (bitmap.height + kCell - 1) / kCell;
    shown_.assign(static_cast<std::size_t>(columns_) * rows_, false);
    // Smoothing reaches one texel across, so a cell shows what lies within a texel of it too.
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.At(x, y) >> 24 == 0) continue;
            // Row 8 gives 7 / 8 = 0 to 9 / 8 = 1 and marks both cells; row 4 marks only cell 0.
            for (int row = std::max(0, (y - 1) / kCell); row <= std::min(rows_ - 1, (y + 1) / kCell); ++row) {
                for (int column = std::max(0, (x - 1) / kCell); column <= std::min(columns_ - 1, (x + 1) / kCell);
                     ++column) {
                    shown_[row * columns_ + column] = true;
                }
            }
        }
    }
    // An empty grid stands for a full one and lets PartsToDraw return at once.
    if (std::ranges::all_of(shown_, std::identity{})) shown_.clear();
}

std::vector<Coverage::Area> Coverage::PartsToDraw(const Area& area) const {
    if (shown_.empty()) return {area};
    // The limits let first pass last for an area beyond the right or bottom edge, so the loops
    // count nothing.
    const int firstColumn = std::clamp(area.x / kCell, 0, columns_);
    const int lastColumn = std::clamp((area.x + area.width - 1) / kCell, -1, columns_ - 1);
    const int firstRow = std::clamp(area.y / kCell, 0, rows_);
    const int lastRow = std::clamp((area.y + area.height - 1) / kCell, -1, rows_ - 1);
    int cells = 0, shown = 0;
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column, ++cells) shown += Shows(column, row);
    }
    if (shown == 0) return {};
    // Exactly half shown is still split: 8 of 16 cells go on, 9 return the area whole.
    if (2 * shown > cells) return {area};

    // Runs of shown cells along each row; a run that the row above had as well grows down instead of starting anew.
    const auto inTexels = [&](const Area& block) {
        // Cells may stick out of the area: with x 5 and width 10, cells 0 to 16 are trimmed to 5
        // to 15.
        const int left = std::max(area.x, block.x * kCell), top = std::max(area.y, block.y * kCell);
        const int right = std::min(area.x + area.width, (block.x + block.width) * kCell);
        const int bottom = std::min(area.y + area.height, (block.y + block.height) * kCell);
        return Area{left, top, right - left, bottom - top};
    };
    std::vector<Area> parts, open, next;  // `open` and `next` in cells.
    for (int row = firstRow; row <= lastRow; ++row) {
        next.clear();
        for (int column = firstColumn; column <= lastColumn; ++column) {
            if (!Shows(column, row)) continue;
            const int first = column;
            while (column < lastColumn && Shows(column + 1, row)) ++column;
            const Area run{first, row, column - first + 1, 1};
            const auto above = std::ranges::find_if(
                open, [&](const Area& from) { return from.x == run.x && from.width == run.width; });
            // Only a run with the same start and width continues a block; columns 2 to 4 above 2
            // to 5 end one and start another.
            if (above == open.end()) {
                next.push_back(run);
            } else {
                next.push_back(*above);
                ++next.back().height;
                open.erase(above);
            }
        }
        // Continued runs were erased from `open`, so those left ended in the row above.
        for (const Area& ended : open) parts.push_back(inTexels(ended));
        std::swap(open, next);
    }
    // Blocks that reach the last row have no later row to end them.
    for (const Area& ended : open) parts.push_back(inTexels(ended));
    return parts;
}

}  // namespace engine
