/*
 * Derives the player's privacy status from an age and two opt-out flags in the preferences.
 * Nothing is cached, so a change counts at the next question.
 */
#include "services/privacy/ccpa.h"

#include "platform/analytics.h"
#include "platform/preferences.h"

using platform::Prefs;

namespace {

constexpr char kEuropeanOptOutKey[] = "GDPROut";
constexpr char kCalifornianOptOutKey[] = "CCPAOut";
constexpr int kAgeOfConsent = 16;
// Must stay at or above the age of consent, or a player not yet asked would count as a minor.
constexpr int kAgeNotAsked = 999;

int Age() {
    return Prefs().GetInt(CCPA::kAgeKey, kAgeNotAsked);
}

void SwitchAnalytics(bool on) {
    platform::AnalyticsService& analytics = platform::Analytics();
    analytics.enabled = analytics.deviceStatistics = analytics.performanceReporting = on;
}

void StoreOptOut(const char* key, bool value) {
    Prefs().SetInt(key, value);
    // The flags are read back after the write. Taking back one opt-out therefore leaves analytics
    // off while the other stands.
    SwitchAnalytics(!CCPA::isGDPRorCCPAOut());
}

}  // namespace

bool CCPA::isMinor() {
    // Without an opt-out, 15 is a minor and 16 is not.
    return Age() < kAgeOfConsent || isGDPRorCCPAOut();
}

bool CCPA::isGDPR() {
    return Prefs().GetInt(kEuropeanOptOutKey) != 0;
}

bool CCPA::isCCPA() {
    return Prefs().GetInt(kCalifornianOptOutKey) != 0;
}

void CCPA::GDPROptOut(bool value) {
    StoreOptOut(kEuropeanOptOutKey, value);
}

void CCPA::CCPAOptOut(bool value) {
    StoreOptOut(kCalifornianOptOutKey, value);
}

bool CCPA::IsAgeKnown() {
    return Age() != kAgeNotAsked;
}

void DisableAnalyticsOnStartup() {
    SwitchAnalytics(false);
    platform::Analytics().initialiseOnStartup = false;
    platform::Analytics().limitUserTracking = false;
}
