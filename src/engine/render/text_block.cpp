#include "engine/render/text_block.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cstring>

#include "engine/core/run_local.h"
#include "engine/render/break_spaces.h"
#include "engine/render/dictionary_words.h"
#include "engine/render/markup.h"
#include "engine/render/script_rules.h"

namespace engine {
namespace {

constexpr float kLineHeight = 1.22f;
// The rounded font's boldest cut is still light beside the art's outlines, so its letters are drawn a little wider.
constexpr float kThickening = 0.011f;
constexpr int kApostropheRoom = 1;
constexpr float kSmallestSize = 8;
constexpr float kFull = 65535;  // Of a colour channel in Pango.
constexpr float kHuge = 100'000;
// Room that balanced lines are given beyond what they were worked out to need, against rounding.
constexpr float kBalanceSlack = 0.5f;

struct Language {
    std::string tag = "en";
};

std::string FontFamilies() {
    const std::string& tag = TextLanguage();
    const char* region = tag == "ja" ? "JP" : tag == "ko" ? "KR" : tag == "zh-TW" ? "TC" : "SC";
    return std::string("Comfortaa,Noto Sans Thai,Noto Sans CJK ") + region + ",Noto Sans,Noto Sans Symbols2";
}

bool IsQuotationMark(gunichar character) {
    const GUnicodeType type = g_unichar_type(character);
    return type == G_UNICODE_INITIAL_PUNCTUATION || type == G_UNICODE_FINAL_PUNCTUATION;
}

bool HasQuotationMark(const std::string& text) {
    for (const char* at = text.c_str(); *at; at = g_utf8_next_char(at)) {
        if (IsQuotationMark(g_utf8_get_char(at))) return true;
    }
    return false;
}

// Chinese sets its quotation marks as wide as its letters, as its own face draws them; the Latin face comes first in
// the families, and would otherwise draw them whatever the language.
void QuoteInTheChineseFace(PangoAttrList* attributes, const std::string& text) {
    if (!TextLanguage().starts_with("zh")) return;
    const std::string face = TextLanguage() == "zh-TW" ? "Noto Sans CJK TC" : "Noto Sans CJK SC";
    for (const char* at = text.c_str(); *at; at = g_utf8_next_char(at)) {
        if (!IsQuotationMark(g_utf8_get_char(at))) continue;
        PangoAttribute* family = pango_attr_family_new(face.c_str());
        family->start_index = at - text.c_str();
        family->end_index = g_utf8_next_char(at) - text.c_str();
        pango_attr_list_insert(attributes, family);
    }
}

// Pango's rules of line breaking hold every quotation mark to both its neighbours, since they cannot tell which way
// one faces; Chinese, whose quotation marks are as wide as its letters, lets a line end before one opens and after one
// closes. Where the rules for Chinese break beside one, a character that draws nothing lets Pango break too.
void BreakBesideChineseQuotes(StyledText& styled) {
    const std::string& text = styled.text;
    if (!TextLanguage().starts_with("zh") || !HasQuotationMark(text)) return;
    std::vector<std::size_t> marks;
    for (const std::size_t at : ChineseLineBreaks(text)) {
        const gunichar before = g_utf8_get_char(g_utf8_prev_char(text.c_str() + at));
        if ((IsQuotationMark(before) || IsQuotationMark(g_utf8_get_char(text.c_str() + at))) &&
            !g_unichar_isspace(before))
            marks.push_back(at);
    }
    if (marks.empty()) return;
    std::string spaced;
    std::size_t from = 0;
    for (const std::size_t at : marks) {
        spaced.append(text, from, at - from).append(kMayBreak);
        from = at;
    }
    spaced.append(text, from);
    // Each span keeps to its letters: one that starts where a break is put starts after it.
    const auto moved = [&](std::size_t offset, bool starts) {
        if (offset == std::string::npos) return offset;
        const auto past = starts ? std::ranges::upper_bound(marks, offset) : std::ranges::lower_bound(marks, offset);
        return offset + (past - marks.begin()) * kMayBreak.size();
    };
    for (StyledText::Span& span : styled.spans) {
        span.begin = moved(span.begin, true);
        span.end = moved(span.end, false);
    }
    styled.text = std::move(spaced);
}

// Measures without hinting, so that a layout holds at any scale.
PangoContext* SharedContext() {
    static PangoContext* const context = [] {
        PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(made, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(made, false);
        return made;
    }();
    return context;
}

PangoAttribute* AttributeOf(const StyledText::Span& span) {
    PangoAttribute* attribute =
        span.bold ? pango_attr_weight_new(PANGO_WEIGHT_HEAVY)
                  : pango_attr_foreground_new(span.color.r * kFull, span.color.g * kFull, span.color.b * kFull);
    attribute->start_index = span.begin;
    attribute->end_index = span.end;
    return attribute;
}

PangoAttribute* Together(const Keep& keep) {
    PangoAttribute* together = pango_attr_allow_breaks_new(false);
    together->start_index = keep.begin;
    together->end_index = keep.end;
    return together;
}

// The attributes that hold at every size go into `attributes`; it returns the stretches that the rules of the script
// join, which are held together with those that depend on the room.
std::vector<Keep> SetText(PangoLayout* layout, PangoAttrList* attributes, const std::string& text, bool markup) {
    const std::unique_ptr<char, decltype(&g_free)> valid(g_utf8_make_valid(text.data(), std::ssize(text)), &g_free);
    std::string drawn = WithoutBreakSpaces(valid.get());
    StyledText styled = markup ? StyledText::Parse(drawn) : StyledText{std::move(drawn)};
    BreakBesideChineseQuotes(styled);
    pango_layout_set_text(layout, styled.text.data(), static_cast<int>(styled.text.size()));

    pango_attr_list_insert(attributes, pango_attr_language_new(pango_language_from_string(TextLanguage().c_str())));
    pango_attr_list_insert(attributes, pango_attr_insert_hyphens_new(false));
    QuoteInTheChineseFace(attributes, styled.text);
    for (const StyledText::Span& span : styled.spans) pango_attr_list_change(attributes, AttributeOf(span));
    // The font tucks an apostrophe so close that it sticks to its neighbours.
    for (std::size_t at = styled.text.find('\''); at != std::string::npos; at = styled.text.find('\'', at + 1)) {
        PangoAttribute* room = pango_attr_letter_spacing_new(kApostropheRoom * PANGO_SCALE);
        room->start_index = at;
        room->end_index = at + 1;
        pango_attr_list_insert(attributes, room);
    }
    pango_layout_set_attributes(layout, attributes);
    return Joined(styled.text);
}

// Where the script lets a line break, in bytes.
std::vector<std::size_t> BreaksOf(PangoLayout* layout) {
    int count = 0;
    const PangoLogAttr* attributes = pango_layout_get_log_attrs_readonly(layout, &count);
    const char* text = pango_layout_get_text(layout);
    std::vector<std::size_t> breaks;
    for (int i = 0, offset = 0; i < count; ++i) {
        if (attributes[i].is_line_break) breaks.push_back(offset);
        if (text[offset]) offset = static_cast<int>(g_utf8_next_char(text + offset) - text);
    }
    return breaks;
}

// Where each letter starts across the text, by its first byte, and where the text ends; the text is laid out on lines
// as long as its paragraphs.
std::vector<float> PlacesOf(PangoLayout* layout) {
    const std::size_t length = std::strlen(pango_layout_get_text(layout));
    std::vector<float> places(length + 1, 0);
    const std::unique_ptr<PangoLayoutIter, decltype(&pango_layout_iter_free)> letters(pango_layout_get_iter(layout),
                                                                                      &pango_layout_iter_free);
    do {
        const auto index = static_cast<std::size_t>(pango_layout_iter_get_index(letters.get()));
        PangoRectangle place;
        pango_layout_iter_get_char_extents(letters.get(), &place);
        if (index >= length) continue;
        places[index] = static_cast<float>(place.x) / PANGO_SCALE;
        places[g_utf8_next_char(pango_layout_get_text(layout) + index) - pango_layout_get_text(layout)] =
            static_cast<float>(place.x + place.width) / PANGO_SCALE;
    } while (pango_layout_iter_next_char(letters.get()));
    return places;
}

void Measure(std::vector<Keep>& keeps, const std::vector<float>& places) {
    for (Keep& keep : keeps) keep.width = places[keep.end] - places[keep.begin];
}

// The stretches that the rules of the script join, and those of `keeps` that fit in `room`. A rule may join a keep to
// its neighbours, and keeps may lie inside others, as words do inside a stretch; where some that overlap are together
// wider than `room`, the widest is let go, so that a stretch too long for a line still keeps its words whole. Those
// that overlap come merged, since Pango holds together only the part of a stretch that no other covers.
std::vector<Keep> HeldTogether(const std::vector<Keep>& keeps, const std::vector<Keep>& joined,
                               const std::vector<float>& places, float room) {
    std::vector<const Keep*> kept;
    for (const Keep& keep : keeps) {
        if (keep.width <= room) kept.push_back(&keep);
    }
    for (bool letGo = true; letGo;) {
        letGo = false;
        std::vector<std::pair<const Keep*, bool>> all;  // With whether it is one of `kept`.
        for (const Keep* keep : kept) all.emplace_back(keep, true);
        for (const Keep& keep : joined) all.emplace_back(&keep, false);
        std::ranges::sort(all, {}, [](const auto& each) { return each.first->begin; });
        for (std::size_t first = 0, last = 0; first < all.size() && !letGo; first = last) {
            std::size_t end = all[first].first->end;
            const Keep* widest = nullptr;
            for (last = first; last < all.size() && (last == first || all[last].first->begin < end); ++last) {
                end = std::max(end, all[last].first->end);
                if (all[last].second && (!widest || all[last].first->width > widest->width)) widest = all[last].first;
            }
            if (!widest || places[end] - places[all[first].first->begin] <= room) continue;
            std::erase(kept, widest);
            letGo = true;
        }
    }
    std::vector<Keep> held = joined;
    for (const Keep* keep : kept) held.push_back(*keep);
    std::ranges::sort(held, {}, &Keep::begin);
    std::vector<Keep> merged;
    for (const Keep& keep : held) {
        if (!merged.empty() && keep.begin < merged.back().end) {
            merged.back().end = std::max(merged.back().end, keep.end);
        } else {
            merged.push_back(keep);
        }
    }
    return merged;
}

// How many lines Pango fills at `width`, given where it may break and where each letter and the end lie: each line
// takes what fits, but for the spaces that end it. One more than the letters when a stretch that may not break is
// wider.
int LinesFilled(const PangoLogAttr* breaks, const std::vector<float>& places, float width) {
    const std::size_t end = places.size() - 1;
    int lines = 1;
    std::size_t start = 0, drawnTo = 0, lastBreak = 0;  // Of the line, of what it draws, and where it may last break.
    for (std::size_t i = 1; i <= end; ++i) {
        if (i < end && breaks[i].is_mandatory_break) {
            ++lines;
            start = drawnTo = lastBreak = i;
            continue;
        }
        if (!breaks[i - 1].is_white) drawnTo = i;
        if (places[drawnTo] - places[start] > width) {
            if (lastBreak <= start) return static_cast<int>(end) + 2;
            ++lines;
            start = lastBreak;
            drawnTo = std::max(drawnTo, start);
            if (places[drawnTo] - places[start] > width) return static_cast<int>(end) + 2;
        }
        if (i < end && breaks[i].is_line_break) lastBreak = i;
    }
    return lines;
}

void SetFontSize(PangoLayout* layout, float size) {
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, FontFamilies().c_str());
    pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
}

void SetSource(cairo_t* cairo, Color color) {
    cairo_set_source_rgb(cairo, color.r, color.g, color.b);
}

Color ColorOf(const PangoItem& run, Color plain) {
    for (const GSList* entry = run.analysis.extra_attrs; entry; entry = entry->next) {
        if (const auto* attribute = static_cast<const PangoAttrColor*>(entry->data);
            attribute->attr.klass->type == PANGO_ATTR_FOREGROUND) {
            return {attribute->color.red / kFull, attribute->color.green / kFull, attribute->color.blue / kFull};
        }
    }
    return plain;
}

// As shapes: Cairo's cached glyphs snap to whole pixels, which spaces small text unevenly.
void DrawLetters(cairo_t* cairo, PangoLayout* layout, Color color) {
    const std::unique_ptr<PangoLayoutIter, decltype(&pango_layout_iter_free)> runs(pango_layout_get_iter(layout),
                                                                                   &pango_layout_iter_free);
    do {
        const PangoLayoutRun* run = pango_layout_iter_get_run_readonly(runs.get());
        if (!run) continue;
        PangoRectangle place;
        pango_layout_iter_get_run_extents(runs.get(), nullptr, &place);
        cairo_move_to(cairo, pango_units_to_double(place.x),
                      pango_units_to_double(pango_layout_iter_get_run_baseline(runs.get())));
        pango_cairo_glyph_string_path(cairo, run->item->analysis.font, run->glyphs);
        SetSource(cairo, ColorOf(*run->item, color));
        cairo_fill_preserve(cairo);
        cairo_stroke(cairo);
    } while (pango_layout_iter_next_run(runs.get()));
}

}  // namespace

TextBlock::TextBlock(const std::string& text, const TextStyle& style, Color color, Vec2 box)
    : layout_(pango_layout_new(SharedContext()), &g_object_unref),
      attributes_(pango_attr_list_new(), &pango_attr_list_unref),
      style_(style),
      color_(color) {
    mainThreadOnly = true;
    PangoLayout* layout = layout_.get();
    joined_ = SetText(layout, attributes_.get(), text, style.markup);
    if (MayHoldKeeps(text)) {
        SetFontSize(layout, style.size);
        keeps_ = KeepsOf(pango_layout_get_text(layout), BreaksOf(layout));
        words_ = ShortHyphenedWords(pango_layout_get_text(layout));
        if (!keeps_.empty() || !words_.empty() || HasChineseOrJapanese(text)) {
            places_ = PlacesOf(layout);
            Measure(keeps_, places_);
            Measure(joined_, places_);
            Measure(words_, places_);
        }
    }
    const float side = style.align.x;
    pango_layout_set_alignment(layout, side < 0.25f   ? PANGO_ALIGN_LEFT
                                       : side > 0.75f ? PANGO_ALIGN_RIGHT
                                                      : PANGO_ALIGN_CENTER);

    box = glm::clamp(box, 1.0f, kHuge);
    float trying = style.size;
    const auto shrinkTo = [&](float smallest) {
        while (!TrySize(trying, box)) {
            if (trying <= smallest) return false;
            trying = std::max(smallest, std::floor(trying * 0.95f));
        }
        return true;
    };
    wrap_ = style.wrap && style.oneLineDownTo <= 0;
    if (style.wrap && !wrap_ && !shrinkTo(std::max(style.minSize, style.oneLineDownTo))) {
        wrap_ = true;
        trying = style.size;
    }
    // Words are broken only as a last resort, and a text that cannot fit gets small rather than cut off.
    if (!shrinkTo(style.minSize)) {
        const bool tooWide = extent.x > box.x;
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
        overflows = !(tooWide && TrySize(trying, box));
        if (overflows) {
            pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
            shrinkTo(kSmallestSize);
        }
    }
    fontSize = trying;
    if (wrap_ && !overflows && HasChineseOrJapanese(text)) BalanceLines();
    thickening_ = HasAsianLetters(text) ? 0 : fontSize * kThickening;
    missesGlyphs = pango_layout_get_unknown_glyphs_count(layout) > 0;
    padding = std::ceil(outline_ + fontSize * 0.3f);
    size = glm::ceil(extent) + 2 * padding;
}

bool TextBlock::TrySize(float letterSize, Vec2 box) {
    outline_ = style_.outline * std::sqrt(letterSize / style_.size);
    const float room = std::max(1.0f, box.x - 2 * outline_);
    SetFontSize(layout_.get(), letterSize);
    // One line height for every script, or the tall fall-back fonts would push their texts out of place.
    PangoAttrList* attributes = pango_attr_list_copy(attributes_.get());
    pango_attr_list_insert(
        attributes, pango_attr_line_height_new_absolute(static_cast<int>(letterSize * kLineHeight * PANGO_SCALE)));
    const float reach = room * style_.size / letterSize;  // At the size that the places were measured at.
    std::vector<Keep> joined = joined_;
    for (const Keep& word : words_) {
        if (word.width * style_.minSize <= room * style_.size) joined.push_back(word);
    }
    for (const Keep& keep : HeldTogether(keeps_, joined, places_, reach))
        pango_attr_list_insert(attributes, Together(keep));
    pango_layout_set_attributes(layout_.get(), attributes);
    pango_attr_list_unref(attributes);
    pango_layout_set_width(layout_.get(), wrap_ ? static_cast<int>(room * PANGO_SCALE) : -1);
    TakeExtent();
    // A line is taller than its letters, so one may stand out a little.
    return extent.x - 2 * outline_ <= room + 0.5f && extent.y <= box.y + letterSize * (kLineHeight - 1);
}

void TextBlock::TakeExtent() {
    PangoRectangle lines;
    pango_layout_get_extents(layout_.get(), nullptr, &lines);
    left_ = static_cast<float>(lines.x) / PANGO_SCALE - outline_;
    extent = Vec2(lines.width, lines.height) / static_cast<float>(PANGO_SCALE) + Vec2(2 * outline_, 0);
}

void TextBlock::BalanceLines() {
    PangoLayout* layout = layout_.get();
    const int lines = pango_layout_get_line_count(layout);
    const int wide = pango_layout_get_width(layout);
    if (lines < 2 || wide <= 0 || places_.empty()) return;
    // Laying the text out again is what costs, so the narrowest width is first found by filling lines as Pango does,
    // and Pango lays it out once; only where that does not hold are widths tried by laying the text out.
    int count = 0;
    const PangoLogAttr* breaks = pango_layout_get_log_attrs_readonly(layout, &count);
    const char* text = pango_layout_get_text(layout);
    std::vector<float> places;  // Of each letter and of the end, at this size.
    for (const char* at = text;; at = g_utf8_next_char(at)) {
        places.push_back(places_[at - text] * fontSize / style_.size);
        if (!*at) break;
    }
    int narrow = 0, holds = wide;  // Too narrow, and as narrow as is known to hold.
    const auto tryWidth = [&](int width) {
        pango_layout_set_width(layout, width);
        PangoRectangle extents;
        pango_layout_get_extents(layout, nullptr, &extents);
        return pango_layout_get_line_count(layout) == lines && extents.width <= width;
    };
    if (std::ssize(places) == count) {
        const auto fills = [&](float width) { return LinesFilled(breaks, places, width) <= lines; };
        float low = 0, high = static_cast<float>(wide) / PANGO_SCALE;
        if (fills(high)) {
            while (high - low > kBalanceSlack / 4) ((fills((low + high) / 2)) ? high : low) = (low + high) / 2;
            const int width = std::min(wide, static_cast<int>(std::ceil((high + kBalanceSlack) * PANGO_SCALE)));
            if (tryWidth(width)) {
                holds = width;
                narrow = holds;
            } else {
                narrow = static_cast<int>(low * PANGO_SCALE);
            }
        }
    }
    while (holds - narrow > PANGO_SCALE / 2) {
        const int width = (narrow + holds) / 2;
        (tryWidth(width) ? holds : narrow) = width;
    }
    if (pango_layout_get_width(layout) != holds) pango_layout_set_width(layout, holds);
    TakeExtent();
}

std::vector<std::string> TextBlock::Lines() const {
    const char* text = pango_layout_get_text(layout_.get());
    std::vector<std::string> lines;
    for (const GSList* line = pango_layout_get_lines_readonly(layout_.get()); line; line = line->next) {
        const auto* each = static_cast<const PangoLayoutLine*>(line->data);
        std::string shown(text + each->start_index, each->length);
        for (std::size_t at = shown.find(kMayBreak); at != std::string::npos; at = shown.find(kMayBreak, at)) {
            shown.erase(at, kMayBreak.size());
        }
        lines.push_back(std::move(shown));
    }
    return lines;
}

Bitmap TextBlock::Rasterise(int width, int height) const {
    return Bitmap::Paint(width, height, [&](cairo_t* cairo) {
        cairo_scale(cairo, width / size.x, height / size.y);
        cairo_translate(cairo, padding - left_, padding);
        cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
        if (outline_ > 0) {
            pango_cairo_layout_path(cairo, layout_.get());
            SetSource(cairo, style_.outlineColor);
            cairo_set_line_width(cairo, 2 * outline_);
            cairo_stroke(cairo);
        }
        cairo_set_line_width(cairo, 2 * thickening_);
        DrawLetters(cairo, layout_.get(), color_);
    });
}

void LoadFallbackFonts() {
    const TextBlock sample("aЯ 简繁 あ 한 ก", {}, {}, Vec2(kHuge));
}

void SetTextLanguage(std::string tag) {
    RunLocal<Language>().tag = std::move(tag);
}

const std::string& TextLanguage() {
    return RunLocal<Language>().tag;
}

}  // namespace engine
