#include "scenes/catalog.h"

#include "engine/scene/scenes.h"
#include "scenes/framework/framework_objects.h"
#include "scenes/machine/machine.h"
#include "scenes/main/main_scene.h"

void RegisterCatalog() {
    // In the order of their build indexes.
    engine::scenes::Register("MainScene", BuildMainScene);

    // Templates and configuration records, feature by feature.
    RegisterMachineTemplates();
    RegisterFrameworkResources();
}
