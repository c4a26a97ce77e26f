#pragma once

#include <functional>

#include "foundation/singleton.h"

namespace Fen7::Scripts::Managers {

// The first half of the boot: loads the data, waits for the services and the player's record, and tests the connection.
class Fen7InitializationManager : public Singleton<Fen7InitializationManager> {
public:
    using OnlineCallback = std::function<void(bool online)>;

    // The callback, which replaces any earlier one, hears if the boot ends offline.
    bool IsReady(OnlineCallback onFinish);
    // A soft check trusts an earlier "online" and tells nobody.
    bool CheckInternetConnection(bool softCheck);
    // Tests the connection and, when online, starts the store.
    void InitInternetFeatures(OnlineCallback onFinish = {});

    void OnStart() override;

    bool internetConnected = false;
    bool ready = false;

private:
    engine::Routine Boot();
    engine::Routine StartStore(OnlineCallback onFinish);

    OnlineCallback onFinishReadyCheck;
};

}  // namespace Fen7::Scripts::Managers

using Fen7::Scripts::Managers::Fen7InitializationManager;
