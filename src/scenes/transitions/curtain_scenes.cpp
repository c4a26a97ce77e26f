/*
 * Builds the curtain of the scene transition, the loading screen and the older loader.
 * BuildCurtain answers one draw function, which Closing and Opening wrap into animator states, so
 * a curtain's whole pose follows from one number. The curtain scene gives each direction its own
 * container and curtain; the loader runs both on a single one.
 */
#include "scenes/transitions/curtain_scenes.h"

#include "scenes/startup/splash_parts.h"
#include "services/transitions/loader.h"
#include "services/transitions/loading_animation_controller.h"
#include "services/transitions/loading_scene_manager.h"

namespace {

using theme::At;

// Both are a frame or two shorter than the transition's waits.
constexpr float kCloseSeconds = LoadingAnimationController::kCloseSeconds - 0.04f;
constexpr float kOpenSeconds = LoadingAnimationController::kOpenSeconds - 0.04f;

// Two velvet halves under a valance. Answers the function that draws them from open (0) to closed (1).
std::function<void(float)> BuildCurtain(Node& parent) {
    // Distances of a half's centre from the middle: on a canvas 540 wide, 135 centres it on its
    // own side, and 420 is 150 past the edge.
    constexpr float kClosedX = 135, kOpenX = 420, kValanceHeight = 110;
    Node& left = theme::Picture(parent, "Left", "Title/curtain").GetNode();
    Node& right = theme::Picture(parent, "Right", "Title/curtain").GetNode().SetScale({-1, 1});
    Node& valance = theme::Picture(parent, "Valance", "Title/curtain_valance", At::Top(0)).GetNode();
    // The nodes are captured by reference, so the function must not be called once they are gone.
    return [=, &left, &right, &valance](float closed) {
        const float x = engine::Lerp(kOpenX, kClosedX, closed);
        left.SetX(-x);
        right.SetX(x);
        // It is down by the time the halves are midway: 0 gives 55, just above the top edge, 0.25
        // gives 0, and from 0.5 on it stays at -55.
        valance.SetY(kValanceHeight * (0.5f - engine::Clamp01(2 * closed)));
    };
}

Animator::State Closing(const std::function<void(float)>& draw) {
    return {"Closing", kCloseSeconds, false, [draw](float time) { draw(Eased(Ease::OutQuad, time)); }};
}

// Runs the pose backwards: it starts at 1, where Closing ends.
Animator::State Opening(const std::function<void(float)>& draw) {
    return {"Opening", kOpenSeconds, false, [draw](float time) { draw(1 - Eased(Ease::InOutCubic, time)); }};
}

Node& AnimatedCurtain(Node& parent, std::string name, decltype(Closing)& motion) {
    Node& container = theme::Group(parent, std::move(name)).SetActive(false);
    container.Add<Animator>().AddState(motion(BuildCurtain(container)));
    return container;
}

}  // namespace

void BuildCurtainScene(Node& scene) {
    Node& root = splash::Cover(scene, "Curtain");
    auto& transition = root.Add<PopupLoadingTransitionController>();
    transition.transitionInContainer = AnimatedCurtain(root, "In", Closing);
    transition.transitionOutContainer = AnimatedCurtain(root, "Out", Opening);
    root.Add<LoadingAnimationController>().transitionController = transition;
}

void BuildLoadingScene(Node& scene) {
    Node& root = splash::Cover(scene, "Loading").SetSortingOrder(theme::order::kScreen);
    splash::Backdrop(root, "Wall");
    splash::Spinner(root);
    root.Add<LoadingSceneManager>().canvasGroup = root.Add<CanvasGroup>();
}

void BuildLoader(Node& root) {
    root.Add<Canvas>(theme::order::kSplash + 1);
    root.Add<TouchTarget>();
    auto& loader = root.Add<Loader>();
    loader.canvasTransition = root.Add<CanvasGroup>();
    loader.canvasTransition->interactable = loader.canvasTransition->blocksTouches = false;

    const auto draw = BuildCurtain(root);
    // All three states share `draw`, so Opening moves the very halves that Closing drew together.
    // The parameter "Open" leads to the state "Opening", not to "Open", which is the resting pose.
    loader.transitionInContainer = root.Add<Animator>()
                                       .AddState({"Open", 0, false, [draw](float) { draw(0); }})
                                       .AddState(Closing(draw))
                                       .AddState(Opening(draw))
                                       .AddTransition({.to = "Closing", .parameter = "Close"})
                                       .AddTransition({.to = "Opening", .parameter = "Open"});
}
