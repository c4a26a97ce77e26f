#include "engine/render/break_spaces.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "engine/core/run_local.h"
#include "engine/core/strings.h"
#include "engine/render/script_rules.h"

namespace engine {
namespace {

// A marked text is kept in pieces between its slots, since a slot's value is not known until the text is formatted.
struct Piece {
    std::string spaced;
    std::string plain;
};

struct Marked {
    std::unordered_set<std::string> texts;
    std::vector<Piece> pieces;  // The longest first, so that none is taken for a part of another.
};

std::vector<std::string_view> SplitAtSlots(std::string_view text) {
    std::vector<std::string_view> pieces;
    std::size_t begin = 0;
    for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', begin)) {
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos) break;
        pieces.push_back(text.substr(begin, open - begin));
        begin = close + 1;
    }
    pieces.push_back(text.substr(begin));
    return pieces;
}

void Add(Marked& marked, std::string_view spaced, std::string_view plain) {
    if (spaced == plain || plain.empty()) return;  // Between two slots, a space is as likely to be the text's own.
    Piece piece{std::string(spaced), std::string(plain)};
    const auto place = std::ranges::upper_bound(marked.pieces, piece.spaced.size(), std::greater<>(),
                                                [](const Piece& each) { return each.spaced.size(); });
    marked.pieces.insert(place, std::move(piece));
}

}  // namespace

void MarkBreakSpaces(std::string_view spaced, std::string_view plain) {
    Marked& marked = RunLocal<Marked>();
    if (spaced == plain || !marked.texts.emplace(spaced).second) return;
    const auto spacedPieces = SplitAtSlots(spaced), plainPieces = SplitAtSlots(plain);
    if (spacedPieces.size() != plainPieces.size()) return Add(marked, spaced, plain);
    for (std::size_t i = 0; i < spacedPieces.size(); ++i) Add(marked, spacedPieces[i], plainPieces[i]);
}

std::string WithoutBreakSpaces(std::string text) {
    if (!Contains(text, " ") || !HasAsianLetters(text)) return text;
    for (const Piece& piece : RunLocal<Marked>().pieces) {
        if (piece.spaced.size() > text.size()) continue;
        if (Contains(text, piece.spaced)) text = Replace(text, piece.spaced, piece.plain);
    }
    return text;
}

}  // namespace engine
