#pragma once

#include <optional>

#include "engine/render/window.h"
#include "measures.h"
#include "support/tour.h"

// The game as the play tests have it, with a stopwatch on every frame and, when asked, a window.
class TimedGame : public Tour {
public:
    TimedGame() {
        options.aroundFrame = [this](const std::function<void()>& frame) {
            const bool draws = drawEvery > 0 && Time().frame % drawEvery == 0;
            if (draws && !window_) window_.emplace("Benchmark", 540, 960);
            const double ms = Milliseconds([&] {
                frame();
                if (draws) window_->Draw();
            });
            if (records && records()) frameMs.push_back(ms);
        };
    }

    static Profile Finished() {
        constexpr int kWorlds = 5, kToysAWorld = 108;
        Profile profile = Profile().TutorialDone().Slots(3).Coins(50'000).Gems(500);
        for (int world = 1; world <= kWorlds; ++world) profile.Toys(world, kToysAWorld);
        return profile;
    }

    // The times of the frames that `play` runs.
    std::vector<double> Record(const std::function<void()>& play) {
        records = [] { return true; };
        play();
        records = nullptr;
        return std::exchange(frameMs, {});
    }

    using Tour::Back, Tour::CanTap, Tour::game, Tour::GrabNearest, Tour::Launch, Tour::Machine, Tour::OpenPopups,
        Tour::options, Tour::StartWith, Tour::Step, Tour::Tap, Tour::TextAt, Tour::VisitAsNewPlayer,
        Tour::VisitAsRegular;

    int drawEvery = 0;  // In frames; 0 never draws.
    std::function<bool()> records;
    std::vector<double> frameMs;

private:
    void LookAt(const std::string&) override {}
    void TestBody() override {}

    std::optional<engine::Window> window_;
};
