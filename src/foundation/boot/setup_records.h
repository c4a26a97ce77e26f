#pragma once

#include <string>

// Records that the scenes provide for the tools around a build. They have no behaviour.

struct GameNameData {
    std::string gameName;
};

struct iOSPostProcessBuildData {
    std::string GADApplicationIdentifier;
};

struct SplashImageData {
    std::string gameSplashSprite;
    bool adjustImage = false;
    bool sceneAsImage = false;
};
