#include "framework/variables/guid.h"

#include <fmt/core.h>

#include <array>
#include <charconv>

#include "engine/core/random.h"
#include "engine/core/strings.h"

namespace Brasswick::OrvelFramework {
namespace {

constexpr std::size_t kHalfDigits = 16;
constexpr std::array<std::size_t, 4> kHyphenPlaces{8, 13, 18, 23};

std::optional<std::uint64_t> ParseHalf(std::string_view digits) {
    std::uint64_t half = 0;
    const char* end = digits.data() + digits.size();
    if (std::from_chars(digits.data(), end, half, 16).ptr != end) return std::nullopt;
    return half;
}

}  // namespace

std::optional<Guid> Guid::Parse(std::string_view text) {
    std::string digits = engine::Trim(text);
    if (digits.starts_with('{') && digits.ends_with('}')) digits = digits.substr(1, digits.size() - 2);
    if (digits.size() == 2 * kHalfDigits + kHyphenPlaces.size()) {
        if (!std::ranges::all_of(kHyphenPlaces, [&](std::size_t at) { return digits[at] == '-'; })) return std::nullopt;
        std::erase(digits, '-');
    }
    if (digits.size() != 2 * kHalfDigits) return std::nullopt;

    const auto high = ParseHalf(digits.substr(0, kHalfDigits));
    const auto low = ParseHalf(digits.substr(kHalfDigits));
    if (!high || !low) return std::nullopt;
    return Guid(*high, *low);
}

std::string Guid::ToString() const {
    std::string text = fmt::format("{:016x}{:016x}", high_, low_);
    for (const std::size_t at : kHyphenPlaces) text.insert(at, 1, '-');
    return text;
}

Guid IdGenerator::Generate() {
    // Not the run's main generator: making an id must not change what the game draws next.
    engine::random::Generator& generator = engine::random::Cosmetic();
    const std::uint64_t high = generator.Next();
    return {high, generator.Next()};
}

}  // namespace Brasswick::OrvelFramework
