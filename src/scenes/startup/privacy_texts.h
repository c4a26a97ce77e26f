#pragma once

#include <array>

// The words of the privacy questions, which follow the device's language. English comes first.
struct PrivacyTexts {
    const char* language;
    const char* title;
    const char* notice;
    const char* policy;
    const char* accept;
    const char* askAge;
};

extern const std::array<PrivacyTexts, 13> kPrivacyTexts;
