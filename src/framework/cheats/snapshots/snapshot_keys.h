#pragma once

// The preferences that the snapshots keep.
namespace OrvelFramework::Cheats::snapshot_keys {

inline constexpr const char* kMaximum = "MasSnapShots";
inline constexpr const char* kPeriod = "timeToSnapshot";
inline constexpr const char* kLastNumber = "lastSnapshotID";
inline constexpr const char* kCurrentBranch = "currBranchId";
inline constexpr const char* kLastBranch = "branchId";
inline constexpr const char* kPresent = "SnapShotOriginal";   // The file to return to; set only while restored.
inline constexpr const char* kRestored = "SnapShotRestores";  // The file restored last.

}  // namespace OrvelFramework::Cheats::snapshot_keys
