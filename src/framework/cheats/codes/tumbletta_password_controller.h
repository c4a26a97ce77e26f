/*
 * Fills in the code field's empty gem and coin hooks, so that each reward bundle pays out its
 * quantity.
 */
#pragma once

#include "framework/cheats/classes/tumbletta_cheats.h"
#include "framework/cheats/codes/password_controller.h"

class TumblettaPasswordController : public PasswordController {
protected:
    void GiveGems(const RewardResponseData& bundle) override { TumblettaCheats::GiveGems(bundle.quantity); }
    void GiveCoins(const RewardResponseData& bundle) override { TumblettaCheats::GiveCoins(bundle.quantity); }
};
