#pragma once

#include "engine/prelude.h"
#include "foundation/singleton.h"

// The game receives no remote notifications; this only keeps their place in the boot chain.
class RemoteNotificationManager : public Singleton<RemoteNotificationManager> {
public:
    bool IsReady() const { return ready; }
    void OnStart() override { ready = true; }

    bool ready = false;
};
