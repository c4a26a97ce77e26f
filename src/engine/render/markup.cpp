/*
 * Parses markup in one pass into plain text and spans of byte offsets into that text. Parse offers
 * what stands between angle brackets to TakeTag, which opens a span or ends one through CloseSpan;
 * a refused tag stays in the text. A span whose end is npos is still open.
 */
#include "engine/render/markup.h"

#include <charconv>
#include <map>
#include <optional>

namespace engine {
namespace {

std::optional<Color> ParseColor(std::string_view value) {
    // Deep enough to read on a cream panel.
    static const std::map<std::string_view, std::uint32_t> kNamed{
        {"red", 0xf0436a},  {"orange", 0xf58442},  {"yellow", 0xffb32e}, {"green", 0x2fa856},
        {"lime", 0x4cc46e}, {"cyan", 0x3fcfc0},    {"blue", 0x3d8fe0},   {"purple", 0x8355e0},
        {"pink", 0xf76aa8}, {"magenta", 0xf76aa8}, {"white", 0xffffff},  {"black", 0x3b2352},
        {"grey", 0x8b7fa3}, {"gray", 0x8b7fa3},    {"brown", 0x9a6242},  {"maroon", 0xb02a4a}};
    if (value.size() > 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    if (const auto named = kNamed.find(value); named != kNamed.end()) return Color::Hex(named->second);

    if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = value.data() + value.size();
    // The digits must reach the end: "#12345g" stops at the "g" and is refused.
    if (std::from_chars(value.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // The last two of eight digits are alpha: "#ff000080" gives 0xff0000 at 128/255.
    return value.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8, (bits & 0xff) / 255.0f);
}

bool CloseSpan(StyledText& styled, bool bold) {
    // Searched from the last opened, so the innermost open span of that kind ends, even if one of
    // the other kind was opened after it.
    for (auto span = styled.spans.rbegin(); span != styled.spans.rend(); ++span) {
        if (span->bold != bold || span->end != std::string::npos) continue;
        span->end = styled.text.size();
        return true;
    }
    return false;
}

bool TakeTag(StyledText& styled, std::string_view tag) {
    constexpr std::string_view kColor = "color=";
    if (tag == "/b" || tag == "/color") return CloseSpan(styled, tag == "/b");
    const auto color = tag.starts_with(kColor) ? ParseColor(tag.substr(kColor.size())) : std::nullopt;
    if (tag != "b" && !color) return false;
    styled.spans.push_back({.begin = styled.text.size(), .bold = !color, .color = color.value_or(Color())});
    return true;
}

}  // namespace

StyledText StyledText::Parse(std::string_view markup) {
    StyledText styled;
    for (std::size_t i = 0; i < markup.size(); ++i) {
        const std::size_t close = markup[i] == '<' ? markup.find('>', i) : std::string_view::npos;
        // After a refusal only the "<" is copied and the scan goes on behind it, so "<<b>" yields
        // a "<" and then opens bold.
        if (close != std::string_view::npos && TakeTag(styled, markup.substr(i + 1, close - i - 1))) {
            i = close;
        } else {
            styled.text += markup[i];
        }
    }
    for (Span& span : styled.spans) span.end = std::min(span.end, styled.text.size());
    return styled;
}

}  // namespace engine
