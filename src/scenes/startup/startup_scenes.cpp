/*
 * Builds the start-up scenes as node trees and gives each controller, through its fields, the
 * nodes it drives. In the game splash and logo scenes a Cue calls LoadGame when the scene starts,
 * so the whole tree is wired before loading begins. The two splash scenes that can warn of low
 * disk space share one popup and adapt its "Close" button. RegisterSetupData stands apart from the
 * trees and registers the setup values, with the builders of the privacy screens among them.
 */
#include "scenes/startup/startup_scenes.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/resources.h"
#include "platform/device_facts.h"
#include "platform/settings.h"
#include "scenes/shell/small_popups.h"
#include "scenes/startup/privacy_screens.h"
#include "scenes/startup/splash_parts.h"
#include "services/localization/localize_me.h"
#include "services/startup/back_key_guard.h"
#include "services/startup/older_road/splash_controller.h"
#include "services/startup/older_road/splash_scene_loader.h"
#include "services/startup/splash_screen_controller.h"
#include "services/startup/studio_jingle.h"
#include "services/startup/unified_splash_screen.h"
#include "ui/shell/popup_free_disk_space_controller.h"

namespace {

using theme::At;

void AddJingle(Node& node) {
    // The right side of the assignment is evaluated first, so the node has its AudioSource before
    // the StudioJingle that refers to it.
    node.Add<StudioJingle>().source = node.Add<engine::AudioSource>("Audio/SFX/StudioJingle");
}

// The logo springs up in a burst of rays and comes to rest where the second scene shows it.
Node& BuildStudioAnimation(Node& canvas) {
    constexpr float kSeconds = 2;

    splash::Backdrop(canvas, "Wall");
    // The rays start transparent and the logo at scale 0, so neither shows before the animation's
    // first step.
    Image& rays = theme::Rays(canvas, {{0, 50}, {560, 560}}, theme::kLemon.WithAlpha(0));
    Node& logo = splash::StudioLogo(canvas).GetNode().SetScale(0);
    theme::Sparkles(canvas, {{0, 40}, {400, 340}});

    // The Animator has an inactive node of its own, so the motion waits until that node is
    // activated. Destroying the node at the end leaves the logo and the rays on the canvas.
    Node& animation = canvas.AddChild("Animation").SetActive(false);
    // Key times are fractions of kSeconds. The logo reaches full size at 0.35, which is 0.7
    // seconds, swells to 1.07 at 1.16 seconds and rests from 1.4 seconds on.
    const Curve scale{{0.05f, 0}, {0.35f, 1, Ease::OutBack}, {0.5f, 1}, {0.58f, 1.07f}, {0.7f, 1}};
    const Curve tilt{{0.05f, -16}, {0.3f, 4}, {0.45f, 0}};
    const Curve glow{{0.15f, 0}, {0.45f, 0.45f}, {0.7f, 0.45f}, {1, 0}};
    animation.Add<Animator>().AddState({"Play", kSeconds, false, [=, &rays, &logo, &animation](float time) {
                                            logo.SetScale(scale(time)).SetRotation(tilt(time));
                                            rays.color.a = glow(time);
                                            if (time >= 1) animation.Destroy();
                                        }});
    AddJingle(canvas);
    return animation;
}

// What the scene itself sets going when it starts.
class Cue : public Component {
public:
    // `action` has to hold a function, since OnStart calls it without a check and an empty
    // std::function throws.
    explicit Cue(std::function<void()> action) : action_(std::move(action)) {}
    void OnStart() override { action_(); }

private:
    std::function<void()> action_;
};

}  // namespace

void BuildLaunchScene(Node& scene) {
    // Ten above the order that splash::Cover uses, so this layer stays in front of the splash
    // scenes.
    Node& root = theme::Screen(scene, "Launch", theme::order::kSplash + 10);
    root.Add<CoversTheGame>();
    auto& launch = root.Add<Brasswick::OrvelFramework::SplashScreenController>();
    // Behind everything, for the frame in which one picture has gone and the next has yet to come.
    splash::Backdrop(root, "Wall").GetNode().SetSortingOrder(theme::order::kBackground - 1);

    Node& picture = theme::Group(root, "Picture");
    // The group takes in the background, the studio mark, the animation and the progress line. The
    // wall and the promotion hang from the root and are not part of it.
    launch.gameSplashImage = picture.Add<CanvasGroup>();
    launch.gameSplashBackground = splash::Backdrop(picture, "Background");
    // Seen between the questions, and while the services connect.
    splash::Spinner(launch.gameSplashBackground->GetNode());
    launch.BWLogo =
        theme::Picture(picture, "StudioMark", "Title/studio_logo", {{76, -62}, {144, 117}, anchor::kTopLeft}).GetNode();
    launch.canvasAnimation = theme::Group(picture, "StudioAnimation");
    launch.splashAnimation = BuildStudioAnimation(*launch.canvasAnimation);
    launch.progressBar = theme::Picture(picture, "Progress", Sprite::White(), At::Bottom(3, {540, 6}), theme::kGold);
    launch.progressBar->fillAmount = 0;
    launch.fullscreenpopup = theme::Group(root, "Promotion");
}

void BuildGameSplashScene(Node& scene) {
    Node& root = splash::Cover(scene, "GameSplash");
    // The title comes first and inactive; the colour screen and then the studio logo are laid over
    // it.
    Node& title = splash::Title(root).SetActive(false);
    Image& colorScreen = splash::Backdrop(root, "ColorScreen");
    auto& screen = splash::StudioLogo(root).GetNode().Add<UnifiedSplashScreen>();
    screen.colorScreen = colorScreen;
    screen.gameSplashImage = title.Add<CanvasGroup>();
    screen.progressBar = splash::LoadingBar(title);
    // LoadingBar returns the fill, so its parent is the background.
    screen.progressBG = screen.progressBar->GetNode().Parent();
    screen.loadingTxt = splash::LoadingText(title);
    screen.randomLoadingTip = theme::Text(title, "Tip", {}, {{0, -438}, {490, 62}}, theme::Font::OnDark, 18);

    // The splash hears a tap anywhere by itself; this only names the place.
    Node& prompt = theme::Group(title, "TapToContinue").SetActive(false);
    prompt.Add<TouchArea>();
    // The lambda copies loadingTxt at this point, so the field has to be set before the
    // subscription.
    screen.onPrompt.Subscribe(prompt, [&prompt, text = screen.loadingTxt] {
        prompt.SetActive(true);
        text->color = theme::kLemon;
        theme::Pulse(text->GetNode());
    });

    // Closing the warning does not let the game go on, so its button must not promise that.
    screen.PopupFreeSpace = BuildFreeDiskSpacePopup(root);
    const Ref<Node> close = screen.PopupFreeSpace->GetNode().FindDescendant("Close");
    // Replaces the key that BuildFreeDiskSpacePopup gave the button with the one the offer wall
    // popups use for "Ok".
    close->GetInChildren<LocalizeMe>()->textToLocalize = "popup_world_locked_ok_button";

    // Added last, when each field above has been set.
    root.Add<Cue>([&screen] { screen.LoadGame(); });
}

void BuildLogoScene(Node& scene) {
    Node& root = splash::Cover(scene, "Logo");
    splash::Backdrop(root, "Wall");
    // The loader lives on the logo's node, and the jingle joins it there.
    auto& loader = splash::StudioLogo(root).GetNode().Add<SplashSceneLoader>();
    AddJingle(loader.GetNode());
    loader.progressBar = splash::LoadingBar(root);

    // Stays inactive until it is wanted; its button reports to the loader through RunGameButton.
    loader.betaScreen = theme::Shade(root, "BetaScreen").SetActive(false);
    theme::PillButton(*loader.betaScreen, "Start", theme::Plain("Start"), {})
        .OnClick(loader, &SplashSceneLoader::RunGameButton);
    root.Add<Cue>([&loader] { loader.LoadGame(); });
}

void BuildOlderSplashScene(Node& scene) {
    Node& root = splash::Cover(scene, "Splash");
    splash::Title(root);
    auto& controller = root.Add<SplashController>();
    controller.loadingText = splash::LoadingText(root, theme::Plain("Loading"));
    controller.PopupFreeSpace = BuildFreeDiskSpacePopup(root);
    // Adds a handler to the one that already calls ClosePopup, so a tap closes the warning and
    // also tells this controller.
    controller.PopupFreeSpace->GetNode().FindDescendant("Close")->Get<Button>()->onClick.Subscribe(
        controller, &SplashController::DismissFreeSpaceWarn);
}

void RegisterSetupData() {
    // The privacy screens go in as names with builder functions, so registering them builds no
    // nodes. The designated initializers have to keep the order in which BasicSetupData declares
    // its fields.
    engine::resources::Register(
        BasicSetupData::kPath, BasicSetupData{.gameName = platform::Facts().productName,
                                              .sceneAsImage = true,
                                              .GDPR = {"PrivacyNotice", BuildPrivacyNotice},
                                              .NumericAgeGate = {"AgeGate", BuildAgeGate},
                                              .androidAttributionSDKKey = platform::Settings().Get("attribution.key")});
}
