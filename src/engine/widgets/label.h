#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/graphic.h"
#include "engine/render/text_block.h"
#include "engine/widgets/layout.h"

namespace engine {

// Shows a text in its node's rectangle, wrapped and shrunk to fit. `color` is that of the letters.
class Label : public Graphic {
public:
    Label() = default;
    Label(std::string text, TextStyle style, Color letters) : style(style), text_(std::move(text)) { color = letters; }

    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    std::string ShownText() const;  // As it is drawn: without its tags, nor the spaces that only allow a break.
    std::vector<std::string> ShownLines() { return Block()->Lines(); }
    float ShownSize() { return Block()->fontSize; }  // In the node's own units.
    Rect ShownRect(const Rect& rect);                // Of the lines as they are drawn in `rect`.

    bool Overflows() { return Block()->overflows; }
    bool MissesGlyphs() { return Block()->missesGlyphs; }
    // What the text measures at full size when it may be this wide.
    Vec2 PreferredSize(float width);

    void Draw(const Placement& placement, std::vector<Quad>& quads) override;

    TextStyle style;

private:
    // A block, with all that it was made from.
    struct Shaped {
        std::shared_ptr<TextBlock> block;
        TextStyle style;
        Color color;
        Vec2 box{};
        std::string language;
    };

    const std::shared_ptr<TextBlock>& Block() { return Shape(shown_, GetNode().Size()); }
    const std::shared_ptr<TextBlock>& Shape(Shaped& shaped, Vec2 box);

    std::string text_;
    Shaped shown_;
    Shaped measured_;
};

// Sizes its node to the label on it, up to a limit beyond which the text shrinks.
class FitToText : public Layout {
public:
    enum class Side { Width, Height };

    explicit FitToText(Side side, float limit = 10'000) : side_(side), limit_(limit) {}
    void Arrange() override;

private:
    Side side_;
    float limit_;
};

}  // namespace engine
