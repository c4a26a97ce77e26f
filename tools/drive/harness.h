#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/game.h"
#include "drive/screen_survey.h"

namespace drive {

// Plays the real game on simulated time, with no window and no sound. Points are pixels from the top left.
class Harness {
public:
    struct Options {
        std::string dataDir;
        std::string settingsFile;
        std::string language = "English";
        std::string now = "2027-03-01T10:00:00-06:00";
        std::uint64_t seed = 1;
        Vec2 size{540, 960};
        bool durableWrites = true;
        // Runs each frame in place of the harness, so that a benchmark can time it and draw it.
        std::function<void(const std::function<void()>& frame)> aroundFrame;
    };

    // Throws when the game cannot start. Until Start, the device can still be prepared.
    explicit Harness(const Options& options);
    // Without a Quit first, this is the process being killed.
    ~Harness() = default;
    void Start();

    // These do nothing once the game has ended.
    void Frame();
    void Step(double seconds);
    // Runs frames until the condition holds; false when the time ran out first.
    bool StepUntil(const std::function<bool()>& condition, double seconds);

    // One finger, one frame each.
    void Down(Vec2 pixel);
    void Move(Vec2 pixel);
    void Up();
    void Tap(Vec2 pixel);
    void Drag(Vec2 from, Vec2 to, double seconds);
    // The frontmost control that matches, as PathMatches has it.
    static std::optional<Control> FindControl(std::string_view pattern);
    void Back();
    void Type(const std::string& text);

    void Pause();
    void Resume();
    void Skip(double seconds);  // The phone slept.
    void Quit();
    bool HasEnded() const { return ended_; }

    static void Shot(const std::string& file);

private:
    static double FrameSeconds();
    void AwaitBackgroundWork();

    Game game_;
    decltype(Options::aroundFrame) aroundFrame_;
    Vec2 finger_{};
    double patience_;
    bool ended_ = false;
};

}  // namespace drive
