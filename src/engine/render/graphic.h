#pragma once

#include <memory>
#include <vector>

#include "engine/core/affine.h"
#include "engine/core/color.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace engine {

// Where and how a node shows, with all that it inherits from its ancestors.
struct Placement {
    Affine toScreen;
    Rect rect;  // The node's own, in its own space.
    Rect clip;  // In screen points.
    float alpha = 1;
    int order = 0;
    bool greyed = false;
    bool interactable = true;
    bool blocksTouches = true;
};

// One part of one picture, to be drawn.
struct Quad {
    std::shared_ptr<const Picture> picture;
    Rect rect;                  // In the space of `toScreen`.
    Rect part{{0, 0}, {1, 1}};  // Of the picture, as fractions from its bottom left.
    Vec2 wholeSize{};           // What the whole picture would measure in that space; decides the raster's size.
    Color tint;
    Look look = Look::Normal;
    float sweep = 1;  // The share of a clockwise turn from the top that shows; negative for counter-clockwise.
    Affine toScreen;
    Rect clip;
};

// A component that is seen.
class Graphic : public Component {
public:
    Color color;

    virtual void Draw(const Placement& placement, std::vector<Quad>& quads) = 0;

protected:
    // A quad that shows the whole picture in `rect`, as the placement says.
    static Quad MakeQuad(const Placement& placement, std::shared_ptr<const Picture> picture, Rect rect, Color tint) {
        return {.picture = std::move(picture),
                .rect = rect,
                .wholeSize = rect.Size(),
                .tint = tint.WithAlpha(tint.a * placement.alpha),
                .look = placement.greyed ? Look::Greyed : Look::Normal,
                .toScreen = placement.toScreen,
                .clip = placement.clip};
    }
};

// A component that changes how its node and everything below it shows.
class PlacementModifier : public Component {
public:
    virtual void Modify(Placement& placement) const = 0;
};

}  // namespace engine
