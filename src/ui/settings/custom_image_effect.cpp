/*
 * Turns the stored filter number into a colour matrix for the renderer. A number outside the list,
 * such as 3 with three materials, counts as no filter; without an effect in the scene, the current
 * filter stays.
 */
#include "ui/settings/custom_image_effect.h"

#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "platform/preferences.h"

void CustomImageEffect::CheckFilter() {
    const auto effect = engine::scenes::FindFirst<CustomImageEffect>();
    if (!effect) return;
    const int filterToUse = platform::Prefs().GetInt(kFilterKey);
    const bool known = filterToUse >= 0 && filterToUse < std::ssize(effect->EffectMaterials);
    engine::SetColorFilter(known ? effect->EffectMaterials[filterToUse] : std::nullopt);
}
