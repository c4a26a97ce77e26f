#pragma once

namespace physics_layers {

inline constexpr const char* kMovingClaw = "MovingClaw";
inline constexpr const char* kGrabbingClaw = "GrabbingClaw";
inline constexpr const char* kItem = "Item";
inline constexpr const char* kUsableItem = "UsableItem";
inline constexpr const char* kCabinet = "Cabinet";    // Holds the items.
inline constexpr const char* kRailEnd = "RailEnd";    // Stops the steered claw.
inline constexpr const char* kCableEnd = "CableEnd";  // Stops the falling claw.

}  // namespace physics_layers
