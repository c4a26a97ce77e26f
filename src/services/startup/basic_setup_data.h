#pragma once

#include <string>

#include "engine/prelude.h"

// How the start-up sequence looks and whom it connects to. Found with resources::Load at kPath.
struct BasicSetupData {
    static constexpr char kPath[] = "BasicPackage/BasicSetupData";

    std::string gameName;
    bool loadScreenBefore = false;  // The splash picture comes before the privacy steps.
    Sprite gameSplashSprite;
    bool sceneAsImage = false;  // The second scene itself is the splash picture.
    Template GDPR;
    Template NumericAgeGate;
    std::string androidAttributionSDKKey;
};
