/*
 * Plays the launch sequence of the first scene while the second one loads behind it, held back.
 * GameLoadRoutine sets the order: animation, privacy notice, age gate, consent popup, attribution
 * and promotion, with those that don't apply skipped. The steps share the load's operation, and
 * Fill turns its progress and the time passed into the bar, within the Stretch of the current
 * step. HandOverToSecondScene then lets the scene in, merges the two and fades the picture.
 */
#include "services/startup/splash_screen_controller.h"

#include "engine/scene/resources.h"
#include "platform/preferences.h"
#include "services/ads/attribution_manager.h"
#include "services/cross_promo/cross_promo_manager.h"
#include "services/privacy/ccpa.h"
#include "services/privacy/consent_controller.h"
#include "services/privacy/gdpr_pop_up.h"
#include "services/startup/launch_facts.h"

namespace Brasswick::OrvelFramework {
namespace {

using Stretch = SplashScreenController::Stretch;

// Neither the floors nor the caps fall from one stretch to the next, in the order of the sequence,
// so moving on or skipping a step cannot pull the bar back. A new stretch has to keep to this.
constexpr Stretch kDuringAnimation{0, 0.3f}, kAfterAnimation{0.1f, 0.4f};
constexpr Stretch kDuringNotice{0.2f, 0.5f}, kAfterNotice{0.25f, 0.55f};
constexpr Stretch kDuringAgeGate{0.3f, 0.65f}, kAfterAgeGate{0.33f, 0.7f};
constexpr Stretch kAfterAttribution{0.5f, 0.95f}, kDuringPromotion{0.6f, 1};
constexpr Stretch kDuringActivation{0.65f, 1}, kLoaded{1, 1};

constexpr double kBarSeconds = 10.01;  // The bar is never full sooner, however fast the load.
constexpr double kLongestAnimationSeconds = 6;
constexpr double kPollSeconds = 0.3;
constexpr double kBeatSeconds = 1;  // The pause between two things that the player is shown.
constexpr float kFadePerSecond = 3;

struct LaunchEvents {
    Event<> startLoading;
};

}  // namespace

Event<>& SplashScreenController::OnStartLoading() {
    return RunLocal<LaunchEvents>().startLoading;
}

Routine SplashScreenController::GameLoadRoutine() {
    if (const auto* data = engine::resources::Load<BasicSetupData>(BasicSetupData::kPath)) {
        setup_ = *data;
    } else {
        engine::log::Warning(
            "SplashImageData not found in Resources/BasicPackage. Please create one using the "
            "Brasswick/BasicPackage/Create Basic Setup Data menu");
    }
    const bool european = launch::IsInEuropeanBand();
    // Outside the band no notice is asked for, so it counts as done; inside it, only a stored 1
    // does.
    const bool gdprProcessCompleted = !european || platform::Prefs().GetInt(CCPA::kNoticeShownKey) == 1;
    const bool willShowCrossPromo = launch::IsPromotionDue();
    BWLogo->SetActive(false);
    co_await NextFrame();

    // Started but not awaited, so that the load runs behind the animation. It has to come first,
    // since Fill reads the operation that LoadScene stores.
    StartRoutine(LoadScene());
    co_await PlayStudioAnimation();
    ShowFirstPicture(gdprProcessCompleted && CCPA::IsAgeKnown() && !willShowCrossPromo);
    splashTimeEnd = Time().now;
    platform::Prefs().SetString("UserType", european ? "EU" : "WW");
    Fill(kAfterAnimation);

    if (!gdprProcessCompleted) co_await ShowPrivacyNotice();
    Fill(kAfterNotice);
    if (!CCPA::IsAgeKnown()) co_await AskAge();
    Fill(kAfterAgeGate);
    if (!CCPA::isMinor()) {
        ConsentController::SetDebugMode(false);
        co_await ConsentController::ShowConsentPopupCO();
    }
    co_await AttributionManager::Instance()->FirstConnect();

    if (!setup_.loadScreenBefore) BWLogo->SetActive(true);
    Fill(kAfterAttribution);
    if (setSplashScreenSprite) ShowSplashImage(setup_);
    if (willShowCrossPromo) co_await ShowPromotion();
    OnStartLoading().Raise();

    co_await HandOverToSecondScene();
    launch::CountSession();
    GetNode().Destroy();
}

Routine SplashScreenController::LoadScene() {
    asynOperation = scene_steps::LoadHeld(sceneToLoad);
    co_await scene_steps::Done(asynOperation);
}

void SplashScreenController::ShowSplashImage(const BasicSetupData& data) {
    setSplashScreenSprite = false;
    // When the second scene serves as the picture, it is let in now, before the hand-over, and the
    // background node is switched off so as not to cover it.
    if (data.sceneAsImage) asynOperation->allowActivation = true;
    if (!gameSplashBackground) return;
    gameSplashBackground->GetNode().SetActive(!data.sceneAsImage);
    if (!data.sceneAsImage) gameSplashBackground->sprite = data.gameSplashSprite;
}

Routine SplashScreenController::PlayStudioAnimation() {
    splashAnimation->SetActive(true);
    startingTime = Time().now;
    // The animation's own destruction ends the wait. The limit of 6 seconds lets the launch go on
    // if that does not happen.
    while (splashAnimation && Time().now <= startingTime + kLongestAnimationSeconds) {
        co_await NextFrame();
        Fill(kDuringAnimation);
    }
    // The second scene needs a frame to appear, which the animation's backdrop covers.
    canvasAnimation->DestroyAfter(Time().delta / 2);
}

void SplashScreenController::ShowFirstPicture(bool nothingToAsk) {
    if (!gameSplashBackground || !(setup_.gameSplashSprite || setup_.sceneAsImage)) return;
    if (setup_.loadScreenBefore) {
        ShowSplashImage(setup_);
        BWLogo->SetActive(true);
        return;
    }
    if (setup_.sceneAsImage) gameSplashBackground->GetNode().SetActive(true);
    if (nothingToAsk) ShowSplashImage(setup_);
}

Routine SplashScreenController::ShowPrivacyNotice() {
    const Ref<GDPRPopUp> notice = setup_.GDPR.Instantiate<GDPRPopUp>(GetNode());
    notice->SetGDPRStatus(true);
    const auto isOpen = [notice] { return notice->IsGDPROn(); };
    co_await WaitWhile(isOpen, kDuringNotice);
}

Routine SplashScreenController::AskAge() {
    const Ref<Node> gate = setup_.NumericAgeGate.Instantiate(GetNode());
    co_await Seconds(kBeatSeconds);
    if (!gate) co_return;
    if (!setup_.loadScreenBefore) BWLogo->SetActive(true);
    gate->SetActive(true);
    // The gate counts as closed both when it is switched off and when it is destroyed.
    const auto isOpen = [gate] { return gate && gate->IsActive(); };
    co_await WaitWhile(isOpen, kDuringAgeGate);
}

Routine SplashScreenController::ShowPromotion() {
    co_await Seconds(kBeatSeconds);
    const Ref promotions = BrasswickCrossPromo::CrossPromoManager::Instance();
    if (!promotions || !promotions->ShowFullscreen(fullscreenpopup) || fullscreenpopup->ChildCount() == 0) co_return;
    const auto isOpen = [promotion = Ref(fullscreenpopup->Child(0))] { return promotion && promotion->IsActive(); };
    co_await WaitWhile(isOpen, kDuringPromotion);
    // Set half a second back, so the hand-over waits out only the other half: its polls of 0.3
    // seconds end after about 0.6.
    splashTimeEnd = Time().now - kBeatSeconds / 2;
}

Routine SplashScreenController::HandOverToSecondScene() {
    while (Time().now < splashTimeEnd + kBeatSeconds) co_await Seconds(kPollSeconds);
    asynOperation->allowActivation = true;
    while (!asynOperation->isDone) {
        Fill(kDuringActivation);
        co_await NextFrame();
    }
    Fill(kLoaded);
    co_await NextFrame();

    // The merge moves this scene's nodes into the second scene, so the picture can fade there over
    // what that scene shows.
    engine::scenes::Merge(*engine::scenes::At(0), *engine::scenes::At(1));
    co_await RealSeconds(kBeatSeconds);
    while (gameSplashImage->alpha > 0) {
        gameSplashImage->alpha = std::max(0.0f, gameSplashImage->alpha - kFadePerSecond * engine::kPhysicsStep);
        co_await NextPhysicsStep();
    }
}

// Polls every 0.3 seconds, so the sequence goes on up to about that long after closing. The
// arguments are taken by value because the routine uses them across its pauses.
Routine SplashScreenController::WaitWhile(std::function<bool()> open, Stretch stretch) {
    while (open()) {
        co_await Seconds(kPollSeconds);
        Fill(stretch);
    }
}

void SplashScreenController::Fill(Stretch stretch) {
    const auto byTime = static_cast<float>((Time().now - startingTime) / kBarSeconds);
    // The slower of load and time counts, then the stretch bounds it. With the load at 0.9 in
    // kDuringAgeGate, 2 seconds give 0.2, raised to 0.3, and 8 seconds give 0.8, cut to 0.65.
    progressBar->fillAmount = std::clamp(std::min(asynOperation->progress, byTime), stretch.floor, stretch.cap);
}

}  // namespace Brasswick::OrvelFramework
