/*
 * Runs the game's own splash from the logo to the main scene. Two routines work side by side: Open
 * waits for the promotion and the boot, checks the space and sets the texts, while
 * GameLoadRoutine, begun by LoadGame, loads the main scene held back and moves the pictures. They
 * meet at startFinished, which Open sets and GameLoadRoutine waits for. OnFrame adds the last
 * condition, the tap in canLoadScene, before the scene may activate.
 */
#include "services/startup/unified_splash_screen.h"

#include <iterator>

#include "engine/input/input.h"
#include "foundation/boot/initialization_manager.h"
#include "platform/notifications.h"
#include "services/localization/localization_manager.h"
#include "services/notifications/local_notification_manager.h"
#include "services/startup/free_space_check.h"
#include "services/startup/launch_facts.h"
#include "services/startup/splash_screen_controller.h"
#include "services/transitions/scene_names.h"
#include "services/transitions/scene_steps.h"

namespace scenes = engine::scenes;

namespace {

constexpr TextKey kLoadingTips[]{"loading_tip_filters",  "loading_tip_hats",     "loading_tip_rarity",
                                 "loading_tip_powerups", "loading_tip_tumblett", "loading_tip_puzzles",
                                 "loading_tip_brasswick"};

constexpr double kLogoSeconds = 0.6, kSwellSeconds = 0.1, kTitleSeconds = 0.6;
constexpr int kShrinkSteps = 10;
constexpr float kQuickLift = 0.1f, kSlowLift = 0.06f;
// After a quick launch the title stays a little longer, so that the tip can be read.
constexpr double kQuickLaunchSeconds = 10, kReadingSeconds = 2;
constexpr float kFadePerSecond = 2;

}  // namespace

void UnifiedSplashScreen::OnStart() {
    StartRoutine(Open());
}

void UnifiedSplashScreen::OnFrame() {
    // Taps on the promotion must not count as the tap that starts the game. Later ones are
    // remembered, so a player who tapped before the prompt is not kept waiting.
    if (IsBehindPromotion()) return;
    for (const engine::Touch& touch : engine::input::Touches())
        canLoadScene |= touch.phase == engine::TouchPhase::Began;
}

void UnifiedSplashScreen::OnStartLoading() {
    startLoading = true;
    engine::log::Info("Start loading");
}

void UnifiedSplashScreen::LoadGame() {
    StartRoutine(gameSplashImage ? GameLoadRoutine() : EmpthyLoadRoutine());
}

Routine UnifiedSplashScreen::Open() {
    launch::SendFirstRunEvent();
    LocalNotificationManager::RegisterChannels();
    platform::Notifications().CancelAll();

    willShowCrossPromo = launch::IsPromotionDue();
    // Subscribed before the wait that follows, which on a promotion launch ends only with this
    // event.
    Brasswick::OrvelFramework::SplashScreenController::OnStartLoading().Subscribe(*this,
                                                                                  &UnifiedSplashScreen::OnStartLoading);
    while (IsBehindPromotion()) co_await NextFrame();
    co_await InitializationManager::Ready();

    const bool freeSpaceWarn = WarnIfSpaceIsLow(*PopupFreeSpace);
    // The warning can be closed, so the title itself tells what to do.
    loadingTxt->SetText(Localize(freeSpaceWarn ? "loading_scene_free_space_text" : "loading_scene_loading_text"));
    const TextKey tip = kLoadingTips[engine::random::Cosmetic().Range(0, int{std::size(kLoadingTips)})];
    randomLoadingTip->SetText(Localize(tip));
    // With too little space the game could not save, so this launch ends here, and no bar says that it goes on.
    startFinished = !freeSpaceWarn;
    if (freeSpaceWarn) progressBG->SetActive(false);
}

Routine UnifiedSplashScreen::GameLoadRoutine() {
    const scene_steps::Operation load = scene_steps::LoadHeld(scene_names::kMain);
    co_await Seconds(kLogoSeconds);
    gameSplashImage->GetNode().SetActive(true);
    GetNode().SetScale(kLogoSwell);
    co_await Seconds(kSwellSeconds);
    co_await ShrinkLogo();
    co_await LiftColorScreen(kQuickLift);

    do {
        // The tween lasts as long as the pause after it, so each round picks up from the fill that
        // the last one reached.
        tween::Value(*progressBar, progressBar->fillAmount, load->progress, kTitleSeconds,
                     [bar = progressBar](float fill) { bar->fillAmount = fill; });
        co_await Seconds(kTitleSeconds);
    } while (!scene_steps::IsReadyToActivate(load));
    while (!startFinished) co_await NextFrame();
    // After 4 seconds the title stays for 2 more; after 12 the prompt comes at once.
    if (Time().SinceSceneLoad() < kQuickLaunchSeconds) co_await Seconds(kReadingSeconds);

    // Ended first, as a tween still running would overwrite the full bar set next.
    tween::KillAll(*progressBar);
    progressBar->fillAmount = 1;
    loadingTxt->SetText(Localize("UI_TapToContinue"));
    onPrompt.Raise();
    while (!canLoadScene) co_await NextFrame();
    load->allowActivation = true;
    co_await scene_steps::Done(load);

    progressBar->GetNode().Destroy();
    progressBG->Destroy();
    while (gameSplashImage->alpha > 0) {
        gameSplashImage->alpha = std::max(0.0f, gameSplashImage->alpha - kFadePerSecond * Time().delta);
        co_await NextFrame();
    }
    // What else this scene holds moves into the main scene and stays. The parent goes last,
    // because it takes the whole splash and this component with it.
    scenes::Merge(*scenes::Of(GetNode()), *scenes::Named(scene_names::kMain));
    GetNode().Parent()->Destroy();
}

Routine UnifiedSplashScreen::EmpthyLoadRoutine() {
    const scene_steps::Operation load = scene_steps::LoadHeld(scene_names::kSplash);
    if (load->isDone) co_return;
    while (!scene_steps::IsReadyToActivate(load)) {
        engine::log::Info("{}", load->progress);
        co_await NextFrame();
    }
    co_await ShrinkLogo();
    load->allowActivation = true;
    co_await LiftColorScreen(kSlowLift);
    co_await NextPhysicsStep();
}

Routine UnifiedSplashScreen::ShrinkLogo() {
    for (int step = 1; step <= kShrinkSteps; ++step) {
        // Each step shrinks what the last one left, so the scale drops from 1.08 to 0.972, 0.7776,
        // 0.5443 and so on. The tenth factor is 0, which makes the logo vanish completely.
        GetNode().SetScale(GetNode().Scale() * (1 - static_cast<float>(step) / kShrinkSteps));
        co_await NextPhysicsStep();
    }
}

Routine UnifiedSplashScreen::LiftColorScreen(float perStep) {
    // From full cover this takes about 10 physics steps at kQuickLift and 17 at kSlowLift. The
    // bound keeps the last step from going below 0.
    while (colorScreen->color.a > 0) {
        colorScreen->color.a = std::max(0.0f, colorScreen->color.a - perStep);
        co_await NextPhysicsStep();
    }
}
