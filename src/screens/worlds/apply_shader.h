#pragma once

#include <string>

#include "engine/prelude.h"

// Holds an island's art for as long as it is enabled, and gives it the locked look.
class ApplyShader : public Component {
public:
    static std::string ArtPath(int worldID);

    // Art that is on the screen changes at once.
    void HasShader(bool value);
    // For every picture below `go`, or below this node when that is empty.
    void Apply(Ref<Node> go, bool isFirstRun) { Repaint(go, isFirstRun, true); }
    void Remove(Ref<Node> go, bool isFirstRun) { Repaint(go, isFirstRun, false); }

    // Ends the name of a picture's locked twin. Pictures that have none stay as they are.
    std::string material = "_locked";
    int worldID = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Repaint(Ref<Node> go, bool isFirstRun, bool locked);

    Ref<Node> firstChild;
    bool usesShader = false;
};
