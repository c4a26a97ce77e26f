#pragma once

#include <string>

#include "engine/prelude.h"
#include "progression/boosts/boost_enum.h"

struct Boost;
class EggInstance;
class PopupSpeedUpEggHatchingController;

// The states of the animator that celebrates a boost.
namespace boost_animation {
inline constexpr char kIdle[] = "boostersIdle";
inline constexpr char kSpeedUp[] = "booster_speedup";
inline constexpr char kDoubleReward[] = "booster_doubleReward";
inline constexpr char kGuaranteedToy[] = "guaranteeToy";
}  // namespace boost_animation

// One boost's button in the speed-up popup.
class BoostController : public Component {
public:
    void SetEggInstance(const EggInstance& egg);
    void UpdateBoostInfo(const std::string& machineId);
    // With `active`, applies the boost to the popup's egg unless it has it. Then brings the button up to date.
    void ButtonActive(bool active);
    void OnClick();

    void CheckAmountOfFreeBoosts();
    void OnChangeInGameCurrency() { CheckAmountOfFreeBoosts(); }
    void CheckAnimation();
    bool CheckIfEnabled() const;           // The player has unlocked this boost.
    bool CheckIfToysAreAvailable() const;  // False for a guaranteed toy when the world has none left.

    void OnStart() override;
    void OnEnable() override;

    BoostEnum boostName = BoostEnum::SPEEDUP;
    std::string _sfxName;
    Ref<PopupSpeedUpEggHatchingController> psuehc;
    Ref<Button> button;
    Ref<Node> AmountOfFreeBoosts;
    Ref<Label> AmountOfFreeBoostsText;
    Ref<Image> backgroundAmount;
    Ref<Animator> anim;  // Shown while the boost is applied.
    Ref<Animator> boostsAnimator;
    Ref<Node> enabledGO;
    Ref<Node> disabled;          // Not unlocked yet.
    Ref<Node> DisabledButtonGO;  // Of no use for this egg.

private:
    bool IsApplied() const;
    void Refresh();
    Routine ApplyEffects();

    const Boost* boost = nullptr;
    std::string eggMachineId;
};
