#pragma once

#include "engine/prelude.h"

// A line with the resolution and the frame rate, hidden until a debug code or a cheat shows it.
class PointerInput : public Component {
public:
    static Ref<PointerInput> Instance();  // Empty until the overlay has started.
    static bool IsShown();
    static void SetActive(bool Status, bool OnlyPointers);

    void OnStart() override;
    void OnFrame() override;

    Ref<Label> txtFps;
    Template CrossPointer;        // A TouchPoint, for a game that marks touches; this one does not.
    bool OnlyPointers = false;    // Whether such marks would go without their cross.
    float updateRateSeconds = 4;  // Measurements a second.

private:
    int frameCount = 0;
    float dt = 0;
    float fps = 0;
};
