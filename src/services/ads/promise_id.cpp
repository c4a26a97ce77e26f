/*
 * Draws 64 random bits and spells them as 16 lower-case hex digits, highest first, leading zeros
 * kept.
 */
#include "services/ads/promise_id.h"

#include <cstdint>
#include <random>

std::string NewPromiseId() {
    std::random_device device;
    const std::uint64_t bits = (std::uint64_t{device()} << 32) ^ device();
    constexpr char kDigits[] = "0123456789abcdef";
    std::string id;
    for (int shift = 60; shift >= 0; shift -= 4) id += kDigits[(bits >> shift) & 0xf];
    return id;
}
