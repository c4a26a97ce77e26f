#pragma once

// The values of the player's tutorial step, each named for what the game is waiting for.
namespace tutorial_step {
inline constexpr int kMoveStick = 0;
inline constexpr int kFirstGrab = 1;
inline constexpr int kFirstEgg = 2;
inline constexpr int kFirstToySeen = 3;
inline constexpr int kSecondGrab = 4;
inline constexpr int kSpeedUp = 5;
inline constexpr int kLastEgg = 6;
inline constexpr int kDone = 7;
}  // namespace tutorial_step
