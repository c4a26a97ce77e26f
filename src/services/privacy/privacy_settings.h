#pragma once

#include "engine/prelude.h"

// Shows the one privacy button of the settings screen that applies to the player, if any.
class ShowCCPAOrUMP : public Component {
public:
    void OpenPrivacyOptionsSettings();
    void OpenDoNotSellMyDataSettings();
    // Refusing ends the application, so that every service starts again with the new choice.
    static void SetCCPATracking(bool value);

    void OnCreate() override;

    Ref<Node> _privacyOptionsButton;
    Ref<Node> _doNotSellMyDataButton;
};

// A button that reopens the consent form, shown only to players who have answered it.
class ConsentSettings : public Component {
public:
    void OpenConsentSettings();

    void OnCreate() override;

    Ref<Node> button;
};
