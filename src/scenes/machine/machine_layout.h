#pragma once

#include "scenes/theme/style.h"

// The cabinet's measures. The floor has the same world position on every screen; a taller one has a higher glass.
namespace machine_layout {

inline constexpr int kWorldCount = 5;
inline constexpr float kArtScale = 0.01f;  // World units a canvas unit.

// In canvas units, from the screen's edges.
inline constexpr Margins kGlass{36, 160, 36, 300};

// In world units.
inline constexpr float kWallX = 2.34f;
inline constexpr float kFloorY = -1.8f;
// Above the tallest glass, and so high that nothing reaches the floor in the second for which a reset opens it.
inline constexpr float kLowestSpawnY = 6.7f;
inline constexpr float kShaftTopY = 14;
inline constexpr float kClawReachX = 1.85f;
inline constexpr float kClawBumperRadius = 0.2f;

// Sorting orders: the rail lies behind the items and the claw, and the cabinet before them.
inline constexpr int kRailOrder = theme::order::kWorld - 10;
inline constexpr int kShadowOrder = theme::order::kWorld - 5;
inline constexpr int kClawOrder = theme::order::kWorld + 10;
inline constexpr int kEffectOrder = theme::order::kWorld + 20;
inline constexpr int kCabinetOrder = theme::order::kWorld + 50;

}  // namespace machine_layout
