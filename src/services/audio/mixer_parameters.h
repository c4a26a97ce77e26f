#pragma once

#include <array>

// The mixer's volumes. Each channel is routed through one of its kind.
inline constexpr std::array kMusicVolumes{"MusicVolume", "MusicVolume2", "MusicVolume3"};
inline constexpr std::array kSfxVolumes{"SFXVolume", "SFXVolume2", "SFXVolume3", "SFXVolume4"};
