/*
 * Builds the two counters and hands their labels and icons to one CurrenciesController, together
 * with what it needs for icons in flight: a template, a layer and the points for the bends. The
 * counters live in `place`, while the layer and the bends hang under `overPopups`. Both plus
 * buttons lead to the same handler.
 */
#include "scenes/shell/hud.h"

#include "scenes/theme/theme.h"
#include "ui/effects/on_collected_behaviour.h"
#include "ui/hud/currencies_controller.h"
#include "ui/hud/currency_controller.h"
#include "ui/widgets/load_sprite.h"

namespace {

using theme::At;

void BuildFlyingCurrency(Node& icon) {
    icon.SetSize({44, 44});
    icon.Add<UILoadSpriteFromAtlas>().image = icon.Add<Image>();
    icon.Add<CurrencyController>().label =
        theme::Text(icon, "Amount", {}, {{0, -22}, {70, 22}}, theme::Font::Outlined, 16);
}

theme::Amount BuildCounter(CurrenciesController& hud, const std::string& name, Sprite icon, float x) {
    constexpr float kPlusWidth = 40;
    const theme::Amount counter = theme::Counter(hud.GetNode(), name, std::move(icon), {{x, 0}, {196, 42}});
    counter.label.SetText("0");
    // Keeps the number clear of the plus, which takes the right 40 of the counter's 196.
    counter.label.GetNode().Stretch({44, 2, kPlusWidth, 2});
    theme::RoundButton(counter.node, "Add" + name, "Icons/plus", {{-16, 0}, {44, 44}, anchor::kRight},
                       theme::Hue::Green)
        .OnClick(hud, &CurrenciesController::AddCurrencies);
    return counter;
}

}  // namespace

void BuildCurrencyHud(Node& place, Node& overPopups) {
    auto& hud = theme::Group(place, "Currencies").Add<CurrenciesController>();
    // Centred at -128 and 128, the counters leave 60 between them and end 226 from the middle,
    // inside the place's half of 270.
    const theme::Amount coins = BuildCounter(hud, "Coins", "Icons/coin", -128);
    const theme::Amount gems = BuildCounter(hud, "Gems", "Icons/gem", 128);
    hud.coins = coins.label;
    hud.coinsTransform = coins.icon.GetNode();
    hud.coinsTransform->Add<OnCollectedBehaviour>().currency = Currencies::COIN;
    hud.premiumCurrency = gems.label;
    hud.gemsTransform = gems.icon.GetNode();
    hud.gemsTransform->Add<OnCollectedBehaviour>().currency = Currencies::GEM;

    Node& flights = theme::Group(overPopups, "FlyingCurrencies");
    hud._canvas = flights;
    hud.currencyPrefab = Template("FlyingCurrency", BuildFlyingCurrency);
    hud.auxTransform = flights;
    Node& bends = theme::Group(overPopups, "FlightBends");
    for (const float x : {-170.0f, -90.0f, 0.0f, 90.0f, 150.0f})
        hud.curveMidPoints.emplace_back(theme::Group(bends, "Bend", At::Top(260, {}, x)));
}
