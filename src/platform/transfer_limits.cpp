#include "platform/transfer_limits.h"

#include <algorithm>

namespace platform {

TransferLimits LimitsFor(const HttpRequest& request) {
    std::size_t sent = request.body.size();
    for (const auto& section : request.multipart) sent += section.data.size();
    const auto moving = std::chrono::milliseconds((sent + request.mostReplyBytes) * 1000 / kSlowMobileBytesPerSecond);
    // A server may think for as long as the stall window before its first byte.
    TransferLimits limits{kLongestConnect, kSlowestBytesPerSecond, kStallWindow,
                          kLongestConnect + kStallWindow + moving};
    if (request.timeoutMilliseconds > 0) {
        const std::chrono::milliseconds asked{request.timeoutMilliseconds};
        limits.connect = std::min(limits.connect, asked);
        limits.whole = std::min(limits.whole, asked);
    }
    return limits;
}

}  // namespace platform
