/*
 * Splits typed text by code points and not bytes, since letters such as "ñ" take more than one
 * byte in UTF-8.
 */
#include "framework/cheats/codes/typed_code.h"

#include "engine/core/strings.h"

namespace {

constexpr std::u32string_view kCodeCharacters = U"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZñÑ0123456789-_@";
constexpr std::u32string_view kWhiteSpace = U" \t\r\n\v\f\u00a0\u3000";

}  // namespace

TypedCode TypedCode::Split(std::string_view text) {
    const std::u32string characters = engine::ToCodePoints(text);
    const std::size_t codeEnd = std::min(characters.find_first_not_of(kCodeCharacters), characters.size());
    const std::size_t restStart = std::min(characters.find_first_not_of(kWhiteSpace, codeEnd), characters.size());
    // No white space follows the first word, so "a.b" stays whole. "GIFT 20" passes on and gives
    // "GIFT" and "20".
    if (restStart == codeEnd) return {std::string(text), {}};

    const std::u32string rest = characters.substr(restStart);
    return {engine::ToUtf8(characters.substr(0, codeEnd)), engine::ToUtf8(rest.substr(0, rest.find(U'\n')))};
}
