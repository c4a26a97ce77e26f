#pragma once

#include "platform/preferences.h"

// The on/off settings. Each is on until the player switches it off.
namespace player_switches {

inline constexpr char kMusic[] = "musicOn";
inline constexpr char kEffects[] = "sfxOn";
inline constexpr char kNotifications[] = "localNotification";

inline bool IsOn(const char* key) {
    return platform::Prefs().GetString(key, "True") == "True";
}

inline void Set(const char* key, bool on) {
    platform::Prefs().SetString(key, on ? "True" : "False");
    platform::Prefs().Flush();
}

}  // namespace player_switches
