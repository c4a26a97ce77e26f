#pragma once

// The player's privacy answers, kept in the preferences.
class CCPA {
public:
    static constexpr char kAgeKey[] = "PlayerAge";
    static constexpr char kNoticeShownKey[] = "HasShownGDPR";
    static constexpr char kCurrencyKey[] = "CountryCurrencyCode";

    // Under 16, or opted out under either rule. A player who has not been asked counts as an adult.
    static bool isMinor();
    static bool isGDPR();
    static bool isCCPA();
    static bool isGDPRorCCPAOut() { return isGDPR() || isCCPA(); }

    static void GDPROptOut(bool value);
    static void CCPAOptOut(bool value);

    static bool IsAgeKnown();
    static bool CanReceiveNotifications() { return IsAgeKnown(); }
};

// Runs before the first scene: nothing is measured before the player has been asked.
void DisableAnalyticsOnStartup();
