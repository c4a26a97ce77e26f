#pragma once

// The preferences through which the callers of RewardManager and the reward popups talk to it.
namespace reward_keys {

// Where a coin reward comes from: an egg's id, or one of the two values below.
inline constexpr char kLastEggToOpen[] = "LastEggToOpen";
inline constexpr char kFromDailyTasks[] = "DAILYCHECKLIST";
inline constexpr char kFromDailySpin[] = "DailySpin";

inline constexpr char kSpinCoins[] = "SpinCoins";                  // What the last spin paid.
inline constexpr char kGotCoin[] = "GotCoin";                      // 1 when the next coin popup may offer its bonus.
inline constexpr char kLastPuzzleMachine[] = "LastPuzzleMachine";  // The world of the last puzzle piece.

}  // namespace reward_keys
