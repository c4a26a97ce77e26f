/*
 * Passes each button on to the one CrossPromoManager and drops its answer, so a press that shows
 * nothing can be told from the log alone. Manager() dereferences the instance, so a manager has to
 * exist before the first press.
 */
#pragma once

#include "services/cross_promo/cross_promo_manager.h"

namespace BrasswickCrossPromo {

// The buttons of a panel that tries out every placement.
class CrossPromoExample : public Component {
public:
    void ShowBanner() { Manager().ShowBanner(AdDirection::None); }
    void ShowBannerAnimated() { Manager().ShowBanner(AdDirection::Top); }
    void ShowIcon() { Manager().ShowIcon(AdDirection::None); }
    void ShowIconAnimated() { Manager().ShowIcon(AdDirection::Pop); }
    void ShowRectangle(bool animated) { Manager().ShowRectangle(animated ? AdDirection::Pop : AdDirection::None); }
    void ShowPopup() { Manager().ShowPopup(AdDirection::None); }
    void ShowPopupAnimated() { Manager().ShowPopup(AdDirection::Pop); }
    void ShowFullscreen() { Manager().ShowFullscreen(); }

private:
    static CrossPromoManager& Manager() { return *CrossPromoManager::Instance(); }
};

}  // namespace BrasswickCrossPromo
