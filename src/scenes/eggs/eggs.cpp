/*
 * Registers the templates for eggs and slots, and assembles the egg part of the main screen. Each
 * picture-based template is registered under the path of its own picture, so that path serves as
 * both key and image.
 */
#include "scenes/eggs/eggs.h"

#include "progression/eggs/egg_manager.h"
#include "scenes/eggs/boost_popups.h"
#include "scenes/eggs/egg_images.h"
#include "scenes/eggs/slot_bar.h"
#include "scenes/eggs/speed_up_popup.h"
#include "scenes/main/main_screen.h"

namespace {

constexpr int kWorlds = 5;

// The template has the path of the picture that it is built around.
void RegisterAround(const std::string& picture, void (*build)(Node&, const std::string&)) {
    // Copies the path and the function, since the path passed in is often a temporary that is gone
    // before the template is built.
    engine::RegisterTemplate(picture, [=](Node& root) { build(root, picture); });
}

}  // namespace

void RegisterEggTemplates() {
    engine::RegisterTemplate(EggManager::kItemTemplate, BuildSlotEgg);
    RegisterAround("Machine_0001/egg_tutorial", BuildEggImage);
    for (int world = 1; world <= kWorlds; ++world) {
        // World 1 gives "Machine_0001/", which then holds one slot and four eggs.
        const std::string folder = fmt::format("Machine_{:04}/", world);
        RegisterAround(folder + "Slot", BuildSlot);
        for (const char* egg : {"egg_common", "egg_rare", "egg_epic", "egg_legendary"}) {
            RegisterAround(folder + egg, BuildEggImage);
        }
    }
}

void BuildEggs(const MainScreen& screen) {
    BuildSlotBar(screen.slots, screen.popups);
    BuildSpeedUpPopup(screen.popups);
    BuildBoostPopups(screen.popups);
}
