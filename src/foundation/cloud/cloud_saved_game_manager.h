#pragma once

#include <string>

#include "foundation/singleton.h"

struct eCloudDataStoreValueChangeReason {};

// Where a cloud save would go. The game has none: this is ready at once, keeps nothing and has nothing to load.
class CloudSavedGameManager : public Singleton<CloudSavedGameManager> {
public:
    void Init() {
        isAvailable = false;
        ready = true;
    }

    engine::Routine MakeItReady() {
        co_await engine::Seconds(kSecondsToGiveUp);
        Init();
    }

    bool IsReady() const { return ready; }
    void OnKeyValueStoreDidSynchronise(bool /*success*/) { Init(); }
    void Save(const std::string& /*savedData*/) {}
    std::string Load() const { return {}; }

    void OnStart() override { Init(); }

    bool ready = false;
    bool isAvailable = true;

private:
    static constexpr double kSecondsToGiveUp = 3;
};
