#pragma once

#include "engine/prelude.h"
#include "services/cross_promo/cross_promo_data.h"

namespace BrasswickCrossPromo {

// An advertisement on screen.
class CrossPromoItem : public Component {
public:
    // Raised when an item closes without an animation.
    static Event<>& OnCloseCrossPromo();

    // The game to advertise, with its picture already decoded.
    void SetData(const CrossPromoPromotedApplication& app, const Sprite& picture);
    void ShowItem(AdDirection direction, Ref<Node> newParent);
    void HideItem() { HideItem(_showDirection); }
    void HideItem(AdDirection direction);
    void GoToGame();

    Ref<Image> promoImage;
    // Has the triggers "Top", "Pop" and "Exit". When unset, it is looked for at the first animated show.
    Ref<Animator> animatorController;

private:
    static Routine TrackImpression(std::string appName, std::string uri);
    void ReportImpression();
    Routine RunningExitAnimation();
    void FinishedHidingAnimation();
    bool AnimatorIsPlaying() const { return animatorController && animatorController->NormalisedTime() < 1; }

    CrossPromoPromotedApplication _adApp;
    AdDirection _showDirection = AdDirection::None;
    bool _isLoaded = false;
    bool _isShowing = false;
    RoutineHandle exit_;
};

}  // namespace BrasswickCrossPromo
