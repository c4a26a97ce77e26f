/*
 * Fills the engine's registries, scenes first and then the templates and records of each feature.
 * Scenes are handed over as a name with a builder function, so registering one does not call its
 * builder here. A new feature needs its own call in the second half.
 */
#include "scenes/catalog.h"

#include "engine/scene/scenes.h"
#include "scenes/cross_promo/cross_promo_templates.h"
#include "scenes/daily/daily.h"
#include "scenes/eggs/eggs.h"
#include "scenes/framework/framework_objects.h"
#include "scenes/machine/machine.h"
#include "scenes/main/main_scene.h"
#include "scenes/startup/startup_scenes.h"
#include "scenes/store/store.h"
#include "scenes/transitions/curtain_scenes.h"
#include "scenes/worlds/world_buttons.h"
#include "scenes/worlds/world_selector_scene.h"
#include "services/transitions/scene_names.h"

void RegisterCatalog() {
    // In the order of their build indexes.
    engine::scenes::Register(scene_names::kLaunch, BuildLaunchScene);
    // Position matters in this run of eight calls: a scene inserted or moved here shifts the place
    // of those after it.
    engine::scenes::Register(scene_names::kGameSplash, BuildGameSplashScene);
    engine::scenes::Register(scene_names::kCurtain, BuildCurtainScene);
    engine::scenes::Register(scene_names::kLogo, BuildLogoScene);
    // Not to be confused with kGameSplash above, which has a different builder.
    engine::scenes::Register(scene_names::kSplash, BuildOlderSplashScene);
    engine::scenes::Register(scene_names::kLoading, BuildLoadingScene);
    engine::scenes::Register(scene_names::kMain, BuildMainScene);
    engine::scenes::Register(scene_names::kWorldSelector, BuildWorldSelectorScene);

    // Templates and configuration records, feature by feature.
    RegisterMachineTemplates();
    RegisterSetupData();
    RegisterCrossPromoResources();
    // Registered directly by name and builder, while its neighbours go through a function of their
    // feature.
    engine::RegisterTemplate("Loader", BuildLoader);
    RegisterEggTemplates();
    RegisterWorldTemplates();
    RegisterStoreTemplates();
    RegisterDailyTemplates();
    RegisterFrameworkResources();
}
