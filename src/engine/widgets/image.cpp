/*
 * Turns a sprite into quads for one node. Draw picks a rectangle from the mode, narrows it by the
 * fill, and hands one prepared quad to an ending: a single cropped quad, nine slices or a run of
 * tiles. Each ending copies that quad, so its colour and look carry over.
 */
#include "engine/widgets/image.h"

#include "engine/scene/node.h"

namespace engine {
namespace {

// Keeps only the part of the quad that lies in `window`.
Quad Cropped(Quad quad, const Rect& window) {
    const Rect kept = quad.rect.Overlap(window);
    if (kept == quad.rect) return quad;
    // Measured against the old rectangle, so this must come before `rect` changes. A quad 100 wide
    // cut to its left 40 gets a part from 0 to 0.4 across. The part is replaced, so the quad must
    // still show its whole picture.
    quad.part = {(kept.min - quad.rect.min) / quad.rect.Size(), (kept.max - quad.rect.min) / quad.rect.Size()};
    quad.rect = kept;
    return quad;
}

Rect ScaledAboutCentre(const Rect& rect, Vec2 shape, bool cover) {
    // A 200 by 100 shape in a 100 by 100 rectangle has ratios 0.5 and 1: fitting gives 100 by 50,
    // covering 200 by 100.
    const Vec2 ratio = rect.Size() / shape;
    const Vec2 half = shape * (cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y)) * 0.5f;
    return {rect.Centre() - half, rect.Centre() + half};
}

}  // namespace

void Image::SetNaturalSize() {
    GetNode().SetSize(sprite.Size()).SetPivot(sprite.Pivot());
}

void Image::OnAttach() {
    if (sprite && !GetNode().IsStretched() && GetNode().Size() == Vec2(0, 0)) SetNaturalSize();
}

void Image::Draw(const Placement& placement, std::vector<Quad>& quads) {
    if (!sprite || fillAmount <= 0 || placement.rect.IsEmpty()) return;
    const Picture& picture = *sprite.GetPicture();
    const bool sliced = mode == Mode::Fit && picture.slices != Margins{};
    const bool keepsShape = mode == Mode::Cover || (mode == Mode::Fit && !sliced && !picture.plainWhite);
    const Rect rect =
        keepsShape ? ScaledAboutCentre(placement.rect, picture.size, mode == Mode::Cover) : placement.rect;
    Quad quad = MakeQuad(placement, sprite.GetPicture(), rect, color);
    if (look != Look::Normal) quad.look = look;
    if (mode == Mode::Tile) return DrawTiled(quad, quads);

    // A covering picture stands out beyond the node, so its fill is measured over the visible
    // rectangle instead.
    Rect window = mode == Mode::Cover ? placement.rect : rect;
    if (fillAmount < 1) {
        if (fill == Fill::LeftToRight) window.max.x = Lerp(window.min.x, window.max.x, fillAmount);
        if (fill == Fill::BottomToTop) window.max.y = Lerp(window.min.y, window.max.y, fillAmount);
        if (fill == Fill::Clockwise) quad.sweep = fillAmount;
        if (fill == Fill::CounterClockwise) quad.sweep = -fillAmount;
    }
    if (!sliced) return quads.push_back(Cropped(quad, window));
    quad.rect = window;
    DrawSliced(quad, quads);
}

void Image::DrawSliced(const Quad& whole, std::vector<Quad>& quads) const {
    const Picture& picture = *whole.picture;
    const Vec2 low(picture.slices.left, picture.slices.bottom), high(picture.slices.right, picture.slices.top);
    // Borders that do not fit shrink together, so that corners stay round.
    const Vec2 room = whole.rect.Size() / glm::max(low + high, 0.001f);
    // Two borders of 30 across a width of 40 give 0.67, so each is drawn 20 wide. The tighter axis
    // decides for both.
    const float shrink = std::min({1.0f, room.x, room.y});
    const Vec2 edges[]{whole.rect.min, whole.rect.min + low * shrink, whole.rect.max - high * shrink, whole.rect.max};
    // The cuts ignore the shrinking: a squeezed border still shows all of its art.
    const Vec2 cuts[]{{0, 0}, low / picture.size, 1.0f - high / picture.size, {1, 1}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            Quad& quad = quads.emplace_back(whole);
            quad.rect = {{edges[column].x, edges[row].y}, {edges[column + 1].x, edges[row + 1].y}};
            quad.part = {{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
            quad.wholeSize = picture.size;
        }
    }
}

void Image::DrawTiled(Quad whole, std::vector<Quad>& quads) const {
    const Rect area = whole.rect;
    const Vec2 tile = whole.wholeSize = whole.picture->size;
    // Starts less than one tile before the area: an offset of 0.25 with tiles 100 wide begins 25
    // to the left, and Cropped trims what hangs over.
    const Vec2 first = area.min - glm::fract(tileOffset) * tile;
    for (float y = first.y; y < area.max.y; y += tile.y) {
        for (float x = first.x; x < area.max.x; x += tile.x) {
            whole.rect = {{x, y}, Vec2(x, y) + tile};
            quads.push_back(Cropped(whole, area));
        }
    }
}

}  // namespace engine
