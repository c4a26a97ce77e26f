#pragma once

#include <vector>

#include "engine/prelude.h"

// The tutorial's comic: one more panel with each tap. It ends with a tap on the last panel, or a while after that
// shows.
class Comic : public Component {
public:
    static constexpr float kLastPanelSeconds = 6;

    std::vector<Ref<Node>> comicPanels;
    float tallScreenScale = 1.12f;
    int step = 0;

    void NextStep();

    void OnStart() override;
};

// The comic's tap area.
class ComicNextStep : public Component {
public:
    Ref<Comic> comicParent;

    void NextStep() { comicParent->NextStep(); }
};
