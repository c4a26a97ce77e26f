/*
 * Runs the first half of the boot as a routine that waits on one manager's `ready` flag after
 * another, then tests the connection and sets its own flag. InitializationManager polls IsReady
 * and leaves a callback there, which is used if the test fails. When online, the store starts in a
 * routine of its own.
 */
#include "foundation/boot/fen7_initialization_manager.h"

#include "foundation/boot/initialization_manager.h"
#include "foundation/boot/pre_fetch_and_cache_things.h"
#include "foundation/cloud/cloud_login_manager.h"
#include "foundation/cloud/cloud_saved_game_manager.h"
#include "foundation/data/dao.h"
#include "foundation/player/player_manager.h"
#include "services/localization/localization_manager.h"
#include "services/notifications/local_notification_manager.h"
#include "services/notifications/remote_notification_manager.h"
#include "services/purchases/iap_controller.h"

namespace Fen7::Scripts::Managers {
namespace {

template <class Manager>
engine::Wait ReadyFlagOf() {
    return engine::Until([] { return Manager::Instance()->ready; });
}

}  // namespace

void Fen7InitializationManager::OnStart() {
    StartRoutine(Boot());
}

engine::Routine Fen7InitializationManager::Boot() {
    // DAO is the one manager started from here; the others are only waited for, and one that never
    // gets ready holds up the whole boot.
    DAO::Instance()->Init();
    co_await ReadyFlagOf<DAO>();
    co_await ReadyFlagOf<LocalizationManager>();
    co_await ReadyFlagOf<PreFetchAndCacheThings>();
    co_await ReadyFlagOf<CloudLoginManager>();
    co_await ReadyFlagOf<CloudSavedGameManager>();
    co_await ReadyFlagOf<RemoteNotificationManager>();
    co_await ReadyFlagOf<PlayerManager>();
    co_await ReadyFlagOf<LocalNotificationManager>();
    // Comes before `ready`, so that whoever sees the flag finds the connection tested. The store
    // may still be starting.
    InitInternetFeatures();
    ready = true;
}

bool Fen7InitializationManager::IsReady(OnlineCallback onFinish) {
    onFinishReadyCheck = std::move(onFinish);
    return ready;
}

bool Fen7InitializationManager::CheckInternetConnection(bool softCheck) {
    // Only an earlier "online" is trusted; after an "offline" even a soft check tests again.
    if (softCheck && internetConnected) return true;
    internetConnected = InitializationManager::Instance()->IsConnectionReady();
    if (!softCheck) InitializationManager::Instance()->TriggerOnGoingOnlineEvent(internetConnected);
    return internetConnected;
}

void Fen7InitializationManager::InitInternetFeatures(OnlineCallback onFinish) {
    if (CheckInternetConnection(false)) {
        StartRoutine(StartStore(std::move(onFinish)));
        return;
    }
    // A callback passed in goes first; otherwise the stored one is taken out, so that it is called
    // once at most.
    if (!onFinish) onFinish = std::exchange(onFinishReadyCheck, {});
    if (onFinish) onFinish(false);
}

engine::Routine Fen7InitializationManager::StartStore(OnlineCallback onFinish) {
    const engine::Ref<IAPController> store = IAPController::Instance();
    store->Init();
    while (!store->IsReady()) co_await engine::NextFrame();
    if (onFinish) onFinish(internetConnected);
}

}  // namespace Fen7::Scripts::Managers
