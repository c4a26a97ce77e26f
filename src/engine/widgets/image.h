#pragma once

#include "engine/render/graphic.h"
#include "engine/render/sprite.h"

namespace engine {

// Shows a sprite in its node's rectangle, tinted by `color`.
class Image : public Graphic {
public:
    enum class Mode {
        Fit,      // As large as fits, keeping its shape; a nine-slice picture or plain white fills the rectangle.
        Stretch,  // Fills the rectangle.
        Cover,    // Fills the rectangle, keeping its shape; what stands out is cut off.
        Tile,     // Repeats at its natural size.
    };
    enum class Fill { LeftToRight, BottomToTop, Clockwise, CounterClockwise };

    Image() = default;
    explicit Image(Sprite sprite, Color tint = {}) : sprite(std::move(sprite)) { color = tint; }

    // Gives the node the sprite's own size and pivot. Adding an image to a node without a size does this.
    void SetNaturalSize();

    void OnAttach() override;
    void Draw(const Placement& placement, std::vector<Quad>& quads) override;

    Sprite sprite;
    Mode mode = Mode::Fit;
    Look look = Look::Normal;
    Fill fill = Fill::LeftToRight;
    float fillAmount = 1;   // A nine-slice picture gets shorter; any other is cut off.
    Vec2 tileOffset{0, 0};  // In tiles.

private:
    void DrawSliced(const Quad& whole, std::vector<Quad>& quads) const;
    void DrawTiled(Quad whole, std::vector<Quad>& quads) const;
};

}  // namespace engine
