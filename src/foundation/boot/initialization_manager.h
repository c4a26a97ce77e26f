#pragma once

#include <functional>

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "foundation/singleton.h"

// The second half of the boot. The game begins when `ready` is set. Also saves the player on pause and quit.
class InitializationManager : public Singleton<InitializationManager> {
public:
    // `co_await InitializationManager::Ready();`
    static engine::Wait Ready();
    // The same as a routine of `host`: runs the action at once when the boot has finished, else as soon as it has.
    static void WhenReady(engine::Component& host, std::function<void()> action);

    bool IsReady() const { return ready; }
    // Online means that a rewarded video is available now.
    bool IsConnectionReady(bool softCheck = false) const;
    void InitThingsWithInternet();
    void TriggerOnGoingOnlineEvent(bool successfulConnection);

    // Seconds since the previous call, or since the boot finished. Never negative.
    double GetTimePlayed();

    void OnPause();
    void OnResume() {}

    void OnCreate() override;
    void OnStart() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

    bool ready = false;
    bool SaveOnExit = false;
    bool isConnected = false;  // What OnGoingOnline last said.
    engine::Event<bool> OnGoingOnline;

private:
    engine::Routine Boot();
    std::function<void(bool)> GoingOnlineCallback();

    engine::DateTime startPlaying;
};
