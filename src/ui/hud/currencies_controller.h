#pragma once

#include <functional>
#include <vector>

#include "engine/prelude.h"
#include "foundation/data/currencies.h"

// The coin and gem counters. They count to each new balance while icons fly in from where it was won.
class CurrenciesController : public Component {
public:
    enum class PathType { Linear, Smooth };
    static constexpr int currenciesFlyingAmountLimit = 66;

    Ref<Node> _canvas;  // The parent of the flying icons.
    Ref<Label> coins;   // Both counters always hold a plain whole number.
    Ref<Label> premiumCurrency;
    Ref<Node> coinsTransform;  // Where the icons land.
    Ref<Node> gemsTransform;
    Ref<Node> auxTransform;  // Where they start until a start has been set.
    std::vector<Ref<Node>> curveMidPoints;
    Template currencyPrefab;
    PathType pathType = PathType::Smooth;
    Ease ease = Ease::InQuad;
    float animationTime = 0.6f;

    // Where the next icons start, in world units. Set it before granting; only the first argument counts.
    static void SetStartPositionToFly(const Node& from);
    static void SetFromFlyingCurrencyPosition(Vec2 position, int amount = 0, bool startAnimationImmediately = true,
                                              Currencies currency = Currencies::COIN,
                                              const std::function<void()>& onAnimationComplete = {});
    static void SetFromFlyingCurrencyTransform(const Node& from) { SetStartPositionToFly(from); }

    void ChangeCoinsLabel(int amount, int oldCoins, bool isAddingCurrency, bool enableSound);
    void ChangePremiumCurrencyLabel(int amount, int oldAmount, bool enableSound);
    void _ChangeCoinsLabel(int amount, bool withFlyingAnimation);
    void _ChangePremiumCurrencyLabel(int amount, bool withFlyingAnimation);
    // An `oldCoins` of 0 stands for the number that the counter shows.
    void AnimateChangeInCurrency(Label& counter, int amount, int oldCoins, float time, Currencies currency,
                                 bool shouldAnimateFlyingStuff, bool enableSound);
    // Launches one icon.
    void AnimateFlyingCurrencies(Currencies currency, int amount, std::function<void()> onAnimationComplete = {});
    // The "+" beside each counter.
    void AddCurrencies();

    void OnStart() override;
    void OnDisable() override;

private:
    Tween Fly(Node& icon, Vec2 via, Vec2 to) const;
};
