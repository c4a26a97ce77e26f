#pragma once

#include <string>

#include "engine/prelude.h"

struct Fen7Version {
    static std::string version();
};

// Writes the game's version and its store into the label on its node.
class VersionToText : public Component {
public:
    void OnStart() override;
};
