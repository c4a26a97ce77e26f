#pragma once

// The preference keys that say the tutorial is over, for code that runs before the player's record is loaded.
namespace tutorial_flags {

inline constexpr const char* kFinished = "TutorialFinished";
// Written when the tutorial is finished, and deleted only when it starts over; copied into kFinished at every start.
inline constexpr const char* kEverFinished = "isTutorialFinished";

// Sets both, and answers whether this was the first time.
bool SetOnce();
// Whether either says that the tutorial was finished on this device.
bool WasFinished();

}  // namespace tutorial_flags
