#pragma once

#include "engine/prelude.h"

// Destroys its node in builds that are not for its platform.
class PlatformGameObjectHide : public Component {
public:
    enum class Platform { IOS, ANDROID, GOOGLE, AMAZON };

    Platform platform = Platform::ANDROID;

    void OnStart() override;
};

// Of one button a store, shows that of this build's store.
struct StoreButtons {
    Ref<Node> buttonAndroid;
    Ref<Node> buttonIOS;
    Ref<Node> buttonAmazon;

    void ShowButtonOfThisStore() const;
};

class ChooseButtonByPlatformBehaviour : public Component, public StoreButtons {
public:
    void OnStart() override { ShowButtonOfThisStore(); }
};
