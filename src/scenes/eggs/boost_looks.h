/*
 * Lists for each boost in the table the name of its button, its icon, title, animation and sound.
 */
#pragma once

#include "progression/boosts/boost_controller.h"
#include "services/localization/text_key.h"

/* The table fills these fields by position, so a field that is added or moved has to be changed in
   every row too. */
struct BoostLook {
    BoostEnum kind;
    const char* buttonName;
    const char* icon;
    TextKey titleKey;
    const char* animation;
    const char* sound;
};

inline constexpr BoostLook kBoostLooks[]{
    {BoostEnum::SPEEDUP, "SpeedUpBoost", "Icons/boost_speedup", "popup_powerup_speed", boost_animation::kSpeedUp,
     "BoostSpeedUp"},
    {BoostEnum::DOUBLEREWARD, "DoubleRewardBoost", "Icons/boost_doublereward", "popup_powerup_2x",
     boost_animation::kDoubleReward, "BoostDoubleReward"},
    {BoostEnum::GUARANTEEDTOY, "GuaranteedToyBoost", "Icons/boost_guaranteedtoy", "popup_powerup_guaranteed",
     boost_animation::kGuaranteedToy, "BoostGuaranteedToy"},
};
