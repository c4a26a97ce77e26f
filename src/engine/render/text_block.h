#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/picture.h"
#include "engine/render/script_rules.h"

struct _PangoLayout;
struct _PangoAttrList;

namespace engine {

struct TextStyle {
    float size = 22;     // In canvas units; the text shrinks from here until it fits its rectangle.
    float minSize = 14;  // A text that needs less than this counts as overflowing.
    float outline = 0;   // How far the outline reaches beyond the letters at full size.
    Color outlineColor = Color::Hex(0x3b2352);
    Vec2 align{0.5f, 0.5f};  // As an anchor.
    bool wrap = true;
    float oneLineDownTo = 0;  // A short text, such as a button's, shrinks this far before it takes a second line.
    bool markup = true;

    bool operator==(const TextStyle&) const = default;
};

// A text shaped, wrapped and shrunk to fit a box.
class TextBlock : public Picture {
public:
    TextBlock(const std::string& text, const TextStyle& style, Color color, Vec2 box);

    Bitmap Rasterise(int width, int height) const override;
    // As they are drawn, each without the line break that ends it.
    std::vector<std::string> Lines() const;

    Vec2 extent{};  // Of the lines themselves; the picture is larger by `padding` all round.
    float padding = 0;
    float fontSize = 0;  // That it was drawn at.
    bool overflows = false;
    bool missesGlyphs = false;

private:
    bool TrySize(float letterSize, Vec2 box);
    // Of the lines as they are laid out now.
    void TakeExtent();
    // Narrows the lines as far as they go without taking another, so that the last is not left short.
    void BalanceLines();

    std::shared_ptr<_PangoLayout> layout_;
    std::shared_ptr<_PangoAttrList> attributes_;  // Those that hold at every size.
    std::vector<Keep> keeps_;
    std::vector<Keep> joined_;   // By the rules of the script, whatever the room.
    std::vector<Keep> words_;    // Whole while they fit at the smallest size.
    std::vector<float> places_;  // Across the text at full size, of each letter by its first byte, and of the end.
    TextStyle style_;
    bool wrap_ = true;
    Color color_;
    float outline_ = 0;
    float thickening_ = 0;
    float left_ = 0;
};

// The first text in each script is slow to shape; this gets that over with.
void LoadFallbackFonts();

// A language tag such as "ja" or "zh-TW"; it picks among the forms that Chinese characters have.
void SetTextLanguage(std::string tag);
const std::string& TextLanguage();

}  // namespace engine
