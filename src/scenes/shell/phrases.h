#pragma once

#include "engine/prelude.h"

// Words about privacy and leaving the game, kept apart from the text tables so that they can show before those load.
struct Phrases {
    const char* language;
    const char* privacyChoices;
    const char* doNotSell;
    const char* adConsent;
    const char* leaveTitle;
    const char* leaveMessage;
    const char* stay;
    const char* open;
    const char* restart;
    const char* noApp;  // When nothing on the device can open a link.
};

using Phrase = const char* Phrases::*;

// Keeps the label showing the phrase in the game's language, or in the device's until the game has one.
void BindPhrase(Label& label, Phrase phrase);
// The phrase as BindPhrase would show it now.
const char* PhraseNow(Phrase phrase);
