#pragma once

#include <map>
#include <string>
#include <vector>

#include "drive/screen_survey.h"
#include "play/shaken/dice.h"

// Makes up what a careless player on an unreliable phone does next, as commands of the driver.
class Monkey {
public:
    // No command of the driver: whoever runs the monkey starts the game again, or leaves these out.
    static constexpr const char* kRestart = "restart";
    static constexpr const char* kCrash = "crash";

    struct Action {
        std::vector<std::string> commands;
        std::string target;  // The control aimed at, if any.
    };

    explicit Monkey(int seed) : dice_(seed) {}

    Action Next(std::vector<drive::Control> controls, Vec2 screen);

private:
    Action TapControl();
    Action DoubleTap();
    Action TapTwoControls();
    Action TapAnywhere();
    Action Drag();
    Action HoldThroughInterruption();
    Action Grab();
    Action Hatch();
    Action Wait();
    Action Back();
    Action Type();
    Action Pause();
    Action Skip();
    Action Resize();
    Action UpsetServices();
    Action Draw();
    Action StartAgain();

    drive::Control AnyControl();
    const drive::Control* Find(const char* name) const;
    Vec2 AnyPoint();
    std::string Hesitation();
    float Liking(const std::string& thing);

    Dice dice_;
    std::vector<drive::Control> controls_;
    Vec2 screen_{};
    std::map<std::string, int> timesChosen_;
    std::map<std::string, float> likings_;
};
