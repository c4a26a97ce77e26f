/*
 * Gives the scenes' names to the code that loads them or looks them up.
 */
#pragma once

namespace scene_names {

inline constexpr char kLaunch[] = "LaunchScene";
inline constexpr char kGameSplash[] = "BrasswickSplash";
inline constexpr char kMain[] = "MainScene";
inline constexpr char kWorldSelector[] = "WorldSelectorScene";
// TransitionSceneManager::transitionSceneName repeats this text, so the two have to change
// together.
inline constexpr char kCurtain[] = "LoadingAnimationScene";

// The older road into the game.
inline constexpr char kLogo[] = "LogoScene";
inline constexpr char kSplash[] = "SplashScene";
inline constexpr char kLoading[] = "LoadingScene";

}  // namespace scene_names
