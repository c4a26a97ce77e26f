/*
 * Shapes text into a block and draws it as one quad. Shape caches two blocks, one for the node's
 * size and one for measuring, so that the two uses do not evict each other. FitToText feeds the
 * measured size back into the node.
 */
#include "engine/widgets/label.h"

#include "engine/render/break_spaces.h"
#include "engine/render/markup.h"

namespace engine {
namespace {
constexpr float kUnlimited = 100'000;
}

void Label::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    // The cache does not compare the text, so both blocks must be dropped by hand here.
    shown_.block = measured_.block = nullptr;
    if (IsRunning() && GetNode().Get<FitToText>()) InvalidateLayout();
}

std::string Label::ShownText() const {
    std::string drawn = WithoutBreakSpaces(text_);
    return style.markup ? StyledText::Parse(drawn).text : drawn;
}

const std::shared_ptr<TextBlock>& Label::Shape(Shaped& shaped, Vec2 box) {
    // Opacity is left out of the block and applied by Draw, so a fading label is not shaped again
    // on each frame.
    const Color letters = color.WithAlpha(1);
    if (!shaped.block || shaped.style != style || shaped.color != letters || shaped.box != box ||
        shaped.language != TextLanguage()) {
        shaped = {std::make_shared<TextBlock>(text_, style, letters, box), style, letters, box, TextLanguage()};
    }
    return shaped.block;
}

Vec2 Label::PreferredSize(float width) {
    // Rounds up and leaves a spare unit across: an extent of 99.2 by 20 becomes 101 by 20.
    return text_.empty() ? Vec2(0, 0) : glm::ceil(Shape(measured_, {width, kUnlimited})->extent) + Vec2(1, 0);
}

Rect Label::ShownRect(const Rect& rect) {
    const Vec2 extent = Block()->extent;
    const Vec2 corner = rect.min + (rect.Size() - extent) * style.align;
    return {corner, corner + extent};
}

void Label::Draw(const Placement& placement, std::vector<Quad>& quads) {
    // Shaping is slow, so rows that are scrolled out of sight skip it.
    if (text_.empty() || placement.toScreen.Bounds(placement.rect).Overlap(placement.clip).IsEmpty()) return;
    const auto& block = Block();
    const Vec2 corner = ShownRect(placement.rect).min;
    // The block's image has padding around the letters, so it is hung from a point that much up
    // and left of them.
    const Vec2 topLeft = corner + Vec2(-block->padding, block->extent.y + block->padding);
    const Rect rect{topLeft - Vec2(0, block->size.y), topLeft + Vec2(block->size.x, 0)};
    quads.push_back(MakeQuad(placement, block, rect, Color::White().WithAlpha(color.a)));
}

void FitToText::Arrange() {
    Node& node = GetNode();
    Label& label = *node.Get<Label>();
    if (side_ == Side::Width) {
        node.SetWidth(std::min(limit_, label.PreferredSize(kUnlimited).x));
    } else {
        // Wraps at the node's present width; if that changes later, the height needs another pass.
        node.SetHeight(std::min(limit_, label.PreferredSize(node.Size().x).y));
    }
}

}  // namespace engine
