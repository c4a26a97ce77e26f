#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/strings.h"

namespace engine {

// How much of a text from outside (a server's reply, a script, a link) a log line or a message quotes: enough to tell
// which it was, never enough to fill the log or the screen with it.
inline constexpr std::size_t kMostQuotedBytes = 100;

inline std::string QuotedStart(std::string_view text) {
    return TextStart(text, kMostQuotedBytes);
}

}  // namespace engine
