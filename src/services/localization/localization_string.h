#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Label;
}

// Fills a label from texts of its own, in the device's language, for screens shown before the game's texts are loaded.
class LocalizationString : public engine::Component {
public:
    struct LocalizationData {
        std::string lang;
        std::string textValue;
    };

    struct ReplaceString {
        std::string before;
        std::string after;
    };

    void OnCreate() override;

    std::vector<LocalizationData> mydata;  // The first is the default.
    std::vector<ReplaceString> replaceStrings;
    engine::Ref<engine::Label> myText;  // Else the label on this node.
};
