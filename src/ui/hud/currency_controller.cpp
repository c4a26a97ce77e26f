/*
 * Shows a currency's sprite and, where the node has a label, its amount; a negative amount prints
 * nothing either.
 */
#include "ui/hud/currency_controller.h"

#include "foundation/data/rows/economy.h"
#include "ui/widgets/load_sprite.h"

void CurrencyController::Init(const Currency& row, int amount) {
    GetNode().Get<UILoadSpriteFromAtlas>()->ShowSprite(row.atlasName);
    if (label) label->SetText(amount > 0 ? std::to_string(amount) : std::string());
}
