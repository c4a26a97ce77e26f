/*
 * Stores the end of the tutorial in two preference keys, of which kEverFinished alone decides
 * whether SetOnce acts.
 */
#include "foundation/player/tutorial_flags.h"

#include "platform/preferences.h"

bool tutorial_flags::SetOnce() {
    if (platform::Prefs().HasKey(kEverFinished)) return false;
    platform::Prefs().SetInt(kEverFinished, 1);
    platform::Prefs().SetInt(kFinished, 1);
    return true;
}

bool tutorial_flags::WasFinished() {
    return platform::Prefs().GetInt(kFinished) == 1 || platform::Prefs().GetInt(kEverFinished) == 1;
}
