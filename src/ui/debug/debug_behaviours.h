#pragma once

#include "engine/prelude.h"

class HideIfNotInDebugMode : public Component {
public:
    void OnStart() override { GetNode().SetActive(false); }
};

// Destroys its node unless the application's debug switch is on.
class ShowHideDebugStuff : public Component {
public:
    void OnStart() override;
};

class DebugButtonController : public Component {
public:
    void OpenPopup();
    void TestRewardNetwork() {}
};

class DebugFen7WebClient : public Component {
public:
    void MakeGetAction() {}
};
