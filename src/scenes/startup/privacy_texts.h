#pragma once

#include <array>

// The words of the privacy questions, which follow the device's language. English comes first.
struct PrivacyTexts {
    const char* language;
    const char* title;
    const char* notice;  // Names the game by its title in the language: {GameName} only where that is the Latin one.
    const char* policy;
    const char* accept;
    const char* askAge;
};

extern const std::array<PrivacyTexts, 13> kPrivacyTexts;
