#pragma once

#include <string_view>

// What a badge stands for. The names are also the ids of the data model's indicator icons.
// clang-format off
#define NOTIFY_BUTTONS(X) \
    X(ANY_NOTIFICATION) X(HATS) X(CHECKLIST) X(STORE) X(WORLD) X(SPELL_WORD) X(SETTINGS) X(LEADERBOARD) \
    X(STARTER_PACK_OFFER) X(DAILY_SPIN) X(TIME_LIMITED_WORLD) X(DAILY_CHEST) X(NEW_PUZZLE_PIECE)
// clang-format on

#define NOTIFY_BUTTON_VALUE(name) name,
#define NOTIFY_BUTTON_NAME(name) #name,

enum class NotifyButtons { NOTIFY_BUTTONS(NOTIFY_BUTTON_VALUE) };

constexpr std::string_view NameOf(NotifyButtons button) {
    constexpr std::string_view kNames[] = {NOTIFY_BUTTONS(NOTIFY_BUTTON_NAME)};
    return kNames[static_cast<int>(button)];
}

#undef NOTIFY_BUTTON_NAME
#undef NOTIFY_BUTTON_VALUE
#undef NOTIFY_BUTTONS
