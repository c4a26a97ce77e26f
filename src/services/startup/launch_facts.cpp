/*
 * Answers launch-time questions from the clock's UTC offset and a session counter in the
 * preferences, and sends the first-run event once.
 */
#include "services/startup/launch_facts.h"

#include "foundation/player/tutorial_flags.h"
#include "foundation/utils/utils.h"
#include "platform/analytics.h"
#include "platform/clock.h"
#include "platform/preferences.h"

using platform::Prefs;

namespace launch {
namespace {

constexpr char kSessionsKey[] = "MySessions";
constexpr char kFirstRunSentKey[] = "IsAnalyticForNewPlayerSent";
constexpr int kSessionsPerPromotion = 3;
constexpr int kWesternmostHour = -2, kEasternmostHour = 3;

// Counts from 1 when nothing is stored, so the first CountSession writes 2.
int Session() {
    return Prefs().GetInt(kSessionsKey, 1);
}

}  // namespace

bool IsInEuropeanBand() {
    const int hours = platform::Clock().UtcOffset().Hours();
    // Both ends belong to the band: an offset of 3 hours is inside, 4 is outside.
    return hours >= kWesternmostHour && hours <= kEasternmostHour;
}

bool IsPromotionDue() {
    // With the tutorial finished, sessions 3, 6, 9 and so on are due.
    return Prefs().GetInt(tutorial_flags::kFinished) == 1 && Session() % kSessionsPerPromotion == 0;
}

void CountSession() {
    Prefs().SetInt(kSessionsKey, Utils::SaturatingAdd(Session(), 1));
}

void SendFirstRunEvent() {
    if (Prefs().GetInt(kFirstRunSentKey) != 0) return;
    platform::Analytics().CustomEvent("TUTORIAL_0");
    Prefs().SetInt(kFirstRunSentKey, 1);
}

}  // namespace launch
