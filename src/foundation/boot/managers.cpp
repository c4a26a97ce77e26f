/*
 * Touches each manager's Instance() for its effect alone, so that all of them exist before the
 * boot routines look for them. The order sets who starts first, not who is ready first: the boot
 * waits on flags for that.
 */
#include "foundation/boot/managers.h"

#include "foundation/boot/fen7_initialization_manager.h"
#include "foundation/boot/initialization_manager.h"
#include "foundation/boot/pre_fetch_and_cache_things.h"
#include "foundation/cloud/cloud_login_manager.h"
#include "foundation/cloud/cloud_saved_game_manager.h"
#include "foundation/player/player_manager.h"
#include "progression/catalogs/achievements_manager.h"
#include "progression/catalogs/ad_coins_manager.h"
#include "progression/catalogs/hat_manager.h"
#include "progression/catalogs/item_catalogs.h"
#include "progression/catalogs/toy_manager.h"
#include "progression/eggs/egg_manager.h"
#include "progression/machines/machine_manager.h"
#include "progression/rewards/reward_manager.h"
#include "services/ads/ad_manager.h"
#include "services/ads/attribution_manager.h"
#include "services/localization/localization_manager.h"
#include "services/notifications/local_notification_manager.h"
#include "services/notifications/remote_notification_manager.h"
#include "ui/badges/notification_button_manager.h"

// They start in this order.
void CreateManagers() {
    AdManager::Instance();  // Before the boot, whose connectivity test asks for a video.
    AttributionManager::Instance();
    // This half of the boot and the next poll each other's instances, so both are made together.
    Fen7InitializationManager::Instance();
    InitializationManager::Instance();
    // From here to LocalNotificationManager come the managers that the first half of the boot
    // waits for. DAO is not among them, as that routine calls its Instance() itself.
    LocalizationManager::Instance();
    PreFetchAndCacheThings::Instance();
    CloudLoginManager::Instance();
    CloudSavedGameManager::Instance();
    RemoteNotificationManager::Instance();
    PlayerManager::Instance();
    LocalNotificationManager::Instance();

    // Of this group, the second half of the boot waits only for EggManager.
    EggManager::Instance();
    RewardManager::Instance();
    MachineManager::Instance();
    CoinManager::Instance();
    GemManagar::Instance();
    PinataManager::Instance();
    HatManager::Instance();
    ToyManager::Instance();
    AchievementsManager::Instance();
    AdCoinsManager::Instance();
    NotificationButtonManager::Instance();
}
