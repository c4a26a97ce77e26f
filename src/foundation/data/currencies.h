#pragma once

#include <array>
#include <string_view>

// What a price is paid in. PREMIUM is real money.
enum class Currencies { COIN, GEM, PREMIUM };

constexpr std::array<std::string_view, 3> EnumNames(Currencies) {
    return {"COIN", "GEM", "PREMIUM"};
}
