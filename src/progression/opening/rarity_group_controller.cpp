/*
 * Turns a rarity into a star count by its place in the list, so COMMON asks for one star and
 * LEGENDARY for four.
 */
#include "progression/opening/rarity_group_controller.h"

#include "foundation/utils/utils.h"

void RarityGroupController::SetStars(std::string_view rarity) {
    int amount = 0;
    for (const std::string_view known : {"COMMON", "RARE", "EPIC", "LEGENDARY"}) {
        ++amount;
        if (rarity == known) OnOffStars(amount);
    }
}

void RarityGroupController::OnOffStars(int amount) {
    Utils::ShowChildren(*stars, amount);
}
