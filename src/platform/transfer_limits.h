#pragma once

#include <chrono>
#include <cstddef>

#include "platform/http.h"

namespace platform {

// When a request is given up. A server that never takes the connection, one that stalls, and one that sends a byte
// now and then must not hold a feature up for as long as the game runs; a slow but honest download must still arrive.
struct TransferLimits {
    std::chrono::milliseconds connect;
    // A transfer that moves fewer bytes a second than this for the whole stall window has stalled.
    std::size_t slowestBytesPerSecond;
    std::chrono::seconds stallWindow;
    // From the connection to the last byte, however steadily the bytes come.
    std::chrono::milliseconds whole;
};

inline constexpr std::chrono::milliseconds kLongestConnect{10'000};
inline constexpr std::size_t kSlowestBytesPerSecond = 1'000;
inline constexpr std::chrono::seconds kStallWindow{30};
// How soon a transfer that stalls, or a connection that is never taken, is given up. Shorter than the shipped limits
// for a run that must see a failing server given up on without waiting them; a request's own shorter limit still holds,
// and so does the whole-transfer ceiling.
struct StallPatience {
    std::chrono::seconds stallWindow = kStallWindow;
    std::chrono::milliseconds connect = kLongestConnect;
};

// A slow mobile connection (256 kbit/s), at which a request can still send its body and receive the longest reply it
// accepts before its whole-transfer ceiling.
inline constexpr std::size_t kSlowMobileBytesPerSecond = 32'000;

// The request's own timeout, when it has one, bounds the connection and the whole transfer too.
TransferLimits LimitsFor(const HttpRequest& request);

}  // namespace platform
