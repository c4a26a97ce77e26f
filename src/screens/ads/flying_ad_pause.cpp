#include "screens/ads/flying_ad_pause.h"

#include <cstdint>
#include <limits>

#include "engine/core/strings.h"
#include "platform/clock.h"
#include "platform/preferences.h"

namespace flying_ad_pause {
namespace {
constexpr char kKey[] = "NextFlyingAd";
constexpr int kHours = 12;
// The stored number is the moment in UTC ticks, under two bits that mark it as a local time.
constexpr std::int64_t kLocalMark = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kTickBits = (std::int64_t{1} << 62) - 1;
}  // namespace

void Begin() {
    const std::int64_t ticks = platform::Clock().DeviceNow().AddHours(kHours).ToUtc().Ticks();
    platform::Prefs().SetString(kKey, std::to_string(kLocalMark | ticks));
}

bool IsOn() {
    const auto stored = engine::ParseInt64(platform::Prefs().GetString(kKey));
    return stored && (*stored & kTickBits) > platform::Clock().DeviceNow().ToUtc().Ticks();
}

}  // namespace flying_ad_pause
