#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Brasswick::OrvelFramework {

// A 128-bit identifier. The default one is the empty Guid, all zeros.
class Guid {
public:
    Guid() = default;
    Guid(std::uint64_t high, std::uint64_t low) : high_(high), low_(low) {}

    // 32 hexadecimal digits of either case: plain, or grouped 8-4-4-4-12 and then optionally in braces.
    static std::optional<Guid> Parse(std::string_view text);

    std::string ToString() const;  // Grouped, in lower case.
    bool IsEmpty() const { return *this == Guid(); }
    std::size_t Hash() const { return high_ ^ low_; }
    bool operator==(const Guid&) const = default;

private:
    std::uint64_t high_ = 0;
    std::uint64_t low_ = 0;
};

struct IdGenerator {
    static Guid Generate();
    static int lastDigit(int number) { return number % 10; }
};

}  // namespace Brasswick::OrvelFramework

template <>
struct std::hash<Brasswick::OrvelFramework::Guid> {
    std::size_t operator()(const Brasswick::OrvelFramework::Guid& guid) const { return guid.Hash(); }
};
