#pragma once

#include <string>

#include "engine/prelude.h"
#include "foundation/singleton.h"

namespace platform {
class AttributionService;
}

// Connects to the attribution service at start-up and on every resume.
class AttributionManager : public Singleton<AttributionManager> {
public:
    Routine FirstConnect();

    static void SendEvent(const std::string& name);
    // The service, opened with the game's key.
    static platform::AttributionService& Service();
    // False for minors, for players who opted out and for those whose consent is missing.
    static bool MayTrack();

    void OnStart() override;
    void OnAppPause(bool paused) override;

    std::string attributionSDKKey;
    bool started = false;

private:
    static void Connect();
};
