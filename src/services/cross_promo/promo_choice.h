#pragma once

#include "services/cross_promo/cross_promo_data.h"

namespace BrasswickCrossPromo {

// By weight, among the games that are not installed and have a picture of the size, enabled or not. May be null.
const CrossPromoPromotedApplication* ChooseAppForAd(const CrossPromoCurrentApplication& config, ImageSize size);
// Any of the game's enabled pictures of the size. May be null.
const CrossPromoMedia* ChooseMediaBySize(const CrossPromoPromotedApplication& app, ImageSize size);

// False also when the device cannot tell.
bool CheckGooglePackageForInstall(const std::string& googlePackageName);

}  // namespace BrasswickCrossPromo
