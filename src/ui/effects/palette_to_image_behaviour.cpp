/*
 * Draws colours from the palette and writes them to the active images under each root.
 */
#include "ui/effects/palette_to_image_behaviour.h"

void PaletteToImageBehaviour::OnEnable() {
    if (palette.empty()) return;
    const auto draw = [this] { return palette[engine::random::Cosmetic().Range(0, static_cast<int>(palette.size()))]; };
    const Color shared = draw();
    for (const Ref<Node>& root : whereToFindImagesToTint) {
        // One colour goes to a whole root, not to each image; separate draws may still match.
        const Color color = howToBehave == PaletteBehaviourType::ONE_RANDOM_COLOR_TO_ALL ? shared : draw();
        for (const Ref<Image>& image : root->GetAllInChildren<Image>(Search::ActiveOnly)) image->color = color;
    }
}
