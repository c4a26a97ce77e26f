/*
 * Keeps the coin and gem labels in step with the balances in PlayerManager. OnStart shows the
 * current balances and subscribes to changes; each change goes to AnimateChangeInCurrency, whose
 * tween counts the label and launches icons through AnimateFlyingCurrencies. The icons start from
 * a shared position, which the static setters store beforehand.
 */
#include "ui/hud/currencies_controller.h"

#include "engine/core/strings.h"
#include "foundation/boot/initialization_manager.h"
#include "foundation/data/rows/economy.h"
#include "foundation/player/player_manager.h"
#include "services/audio/audio_manager.h"
#include "ui/hud/currency_controller.h"
#include "ui/util/util.h"

namespace {

constexpr float kCountSeconds = 1;
constexpr float kLaunchScatter = 0.5f;  // In world units, either way.

struct FlightStart {
    std::optional<Vec2> fromFlyingCurrencyPosition;
};

// Text that does not parse as a number counts as 0.
int ShownNumber(const Label& counter) {
    return engine::ParseInt(counter.Text()).value_or(0);
}

}  // namespace

void CurrenciesController::SetStartPositionToFly(const Node& from) {
    SetFromFlyingCurrencyPosition(from.WorldPosition());
}

void CurrenciesController::SetFromFlyingCurrencyPosition(Vec2 position, int, bool, Currencies,
                                                         const std::function<void()>&) {
    RunLocal<FlightStart>().fromFlyingCurrencyPosition = position;
}

void CurrenciesController::OnStart() {
    InitializationManager::WhenReady(*this, [this] {
        PlayerManager& player = *PlayerManager::Instance();
        // The first balances are shown before subscribing and without icons, and so without the
        // coin sound too.
        _ChangeCoinsLabel(player.GetCoins(), false);
        _ChangePremiumCurrencyLabel(player.GetPremiumCurrency(), false);
        player.OnChangeCoins.Subscribe(*this, &CurrenciesController::ChangeCoinsLabel);
        player.OnChangePremiumCurrency.Subscribe(*this, &CurrenciesController::ChangePremiumCurrencyLabel);
        engine::log::Info("Currencies instantiated!");
    });
}

void CurrenciesController::OnDisable() {
    if (const auto player = PlayerManager::Instance()) {
        player->OnChangeCoins.Unsubscribe(*this);
        player->OnChangePremiumCurrency.Unsubscribe(*this);
    }
}

void CurrenciesController::ChangeCoinsLabel(int amount, int oldCoins, bool /*isAddingCurrency*/, bool enableSound) {
    AnimateChangeInCurrency(*coins, amount, oldCoins, kCountSeconds, Currencies::COIN, true, enableSound);
}

void CurrenciesController::ChangePremiumCurrencyLabel(int amount, int /*oldAmount*/, bool enableSound) {
    // The 0 makes the gain count from the number on the label.
    AnimateChangeInCurrency(*premiumCurrency, amount, 0, kCountSeconds, Currencies::GEM, true, enableSound);
}

void CurrenciesController::_ChangeCoinsLabel(int amount, bool withFlyingAnimation) {
    AnimateChangeInCurrency(*coins, amount, 0, kCountSeconds, Currencies::COIN, withFlyingAnimation, true);
}

void CurrenciesController::_ChangePremiumCurrencyLabel(int amount, bool withFlyingAnimation) {
    AnimateChangeInCurrency(*premiumCurrency, amount, 0, kCountSeconds, Currencies::GEM, withFlyingAnimation, true);
}

void CurrenciesController::AnimateChangeInCurrency(Label& counter, int amount, int oldCoins, float time,
                                                   Currencies currency, bool shouldAnimateFlyingStuff,
                                                   bool enableSound) {
    const int gain = amount - (oldCoins == 0 ? ShownNumber(counter) : oldCoins);
    // A gain of 100 is capped at 66 and leaves 65 icons; a loss gives a negative count and
    // launches none.
    int iconsLeft = shouldAnimateFlyingStuff ? std::min(gain, currenciesFlyingAmountLimit) - 1 : 0;
    int amountToCarry = gain;

    // Counts that overlap all launch their icons; the newest one writes the counter last.
    const auto begin = [=, this, &counter] {
        // The starting number is read when the tween calls begin, not when the change is
        // requested. Each progress call launches at most one icon, so the launches are spread over
        // successive updates.
        return [=, this, &counter, from = ShownNumber(counter)](float progress) mutable {
            if (iconsLeft > 0) {
                --iconsLeft;
                // Only the first icon carries the amount: on every one, it would look won many times over.
                AnimateFlyingCurrencies(currency, std::exchange(amountToCarry, 0));
                if (enableSound) PlaySound("CoinEarned");
            }
            // From 10 to 20, a progress of 0.5 shows 15. The double keeps large balances exact,
            // since a float cannot hold every whole number above 16,777,216.
            counter.SetText(std::to_string(std::llround(from + (static_cast<double>(amount) - from) * progress)));
        };
    };
    Tween(*this, time, begin);
}

void CurrenciesController::AnimateFlyingCurrencies(Currencies currency, int amount,
                                                   std::function<void()> onAnimationComplete) {
    // Returns without an icon, and onAnimationComplete is not called.
    if (currency == Currencies::PREMIUM) return;
    std::optional<Vec2>& start = RunLocal<FlightStart>().fromFlyingCurrencyPosition;
    // Writes through the reference, so the fallback stays the start for later icons until a setter
    // replaces it.
    if (!start) start = auxTransform->WorldPosition();
    const Currency* row = Currency::GetCurrency(currency);
    const Ref<CurrencyController> icon = row ? currencyPrefab.Instantiate<CurrencyController>(*_canvas) : nullptr;
    if (!icon) return;

    engine::random::Generator& chance = engine::random::Cosmetic();
    const Vec2 scatter{chance.Range(-kLaunchScatter, kLaunchScatter), chance.Range(-kLaunchScatter, kLaunchScatter)};
    // The icon must be in place before Fly is called, because the linear path reads its position
    // as the starting point.
    Node& node = icon->GetNode().SetWorldPosition(*start + scatter);
    icon->Init(*row, amount);

    // Needs at least one mid point: at() throws on an empty list.
    const Node& via = *curveMidPoints.at(chance.Range(0, static_cast<int>(curveMidPoints.size())));
    const Ref<Node> target = currency == Currencies::GEM ? gemsTransform : coinsTransform;
    Fly(node, via.WorldPosition(), target->WorldPosition())
        .SetEase(ease)
        .OnComplete(node, [&node, target, onAnimationComplete] {
            if (onAnimationComplete) onAnimationComplete();
            // A target that is already tweening is left alone, so icons landing close together do
            // not stack punches.
            if (target && !tween::IsTweening(*target)) tween::Punch(*target, 0.2f, 0.15f);
            node.Destroy();
        });
}

Tween CurrenciesController::Fly(Node& icon, Vec2 via, Vec2 to) const {
    if (pathType == PathType::Smooth) return tween::PathInWorld(icon, {via, to}, animationTime);
    // The value runs from 0 to 2, one unit for each leg: 0.5 is halfway to the mid point, 1.5
    // halfway from there to the target. Before easing, both legs take half of animationTime,
    // whatever their lengths.
    return tween::Value(icon, 0.0f, 2.0f, animationTime, [&icon, from = icon.WorldPosition(), via, to](float leg) {
        icon.SetWorldPosition(leg < 1 ? engine::Lerp(from, via, leg) : engine::Lerp(via, to, leg - 1));
    });
}

void CurrenciesController::AddCurrencies() {
    Util::OpenStore();
}
