#include "scenes/machine/claw.h"

#include <algorithm>
#include <cmath>

#include "gameplay/claw/claw_animations_behaviour.h"
#include "gameplay/claw/claw_movement_behaviour.h"
#include "gameplay/claw/grab_behaviour.h"
#include "gameplay/claw/return_claw_behaviour.h"
#include "gameplay/physics_layers.h"
#include "gameplay/views/view_behaviours.h"
#include "scenes/machine/hats.h"
#include "scenes/machine/machine_layout.h"
#include "scenes/theme/theme.h"
#include "services/transitions/scene_names.h"
#include "ui/adaptation/lock_y_values.h"
#include "ui/effects/toggle_child_game_object_behaviour.h"
#include "ui/widgets/smile_manager.h"

namespace {

using namespace machine_layout;
using engine::RigidBody;

constexpr float kFigureScale = 1.1f * kArtScale;
constexpr Vec2 kGrabPoint{0, -0.84f};
// What touches things: a knob between her prongs, so that they reach around an egg before she stops.
constexpr Vec2 kBumper{0, -0.5f};

// At 30 frames a second she crosses the glass in two seconds, and stops within a quarter of an egg.
constexpr float kDrag = 11;
constexpr float kSteeringForce = 37;
// She reaches the floor of the tallest glass a little before her time is up.
constexpr float kFallForce = 31;

// Lets the figure trail behind her trolley, and swing out when it stops.
class Sway : public Component {
public:
    void OnFrame() override {
        constexpr float kDegreesASpeed = -4, kStiffness = 90, kDamping = 7, kLongestStep = 0.05f;
        const float seconds = std::min(Time().delta, kLongestStep);
        const float angle = GetNode().Rotation();
        turning_ += (kStiffness * (kDegreesASpeed * body->Velocity().x - angle) - kDamping * turning_) * seconds;
        GetNode().SetRotation(angle + turning_ * seconds);
    }

    Ref<RigidBody> body;

private:
    float turning_ = 0;
};

void BuildProngs(Node& root, Node& figure) {
    constexpr float kWide = 34, kAroundEgg = 13, kAroundPinata = 18;
    Node& left = theme::Picture(figure, "LeftProng", "Heroine/prong_left", {.position = {-24, -38}}).GetNode();
    Node& right = theme::Picture(figure, "RightProng", "Heroine/prong", {.position = {24, -38}}).GetNode();
    const auto swing = [&](Curve degrees) {
        return [&left, &right, degrees](float t) {
            right.SetRotation(degrees(t));
            left.SetRotation(-degrees(t));
        };
    };
    using States = ClawAnimationsBehaviour;
    root.Add<Animator>()
        .AddState({.name = "Breathe", .length = 2.4f, .loop = true, .pose = swing({{0, 0}, {0.5f, 5}, {1, 0}})})
        .AddState({.name = States::kIdle,
                   .length = 0.5f,
                   .pose = swing({{0, kAroundEgg}, {0.3f, 26}, {1, 0}}),
                   .next = "Breathe"})
        .AddState({.name = States::kOpen, .length = 0.2f, .pose = swing({{0, 0}, {1, kWide, Ease::OutBack}})})
        .AddState(
            {.name = States::kClose, .length = 0.4f, .pose = swing({{0.3f, kWide}, {1, kAroundEgg, Ease::OutBack}})})
        .AddState({.name = States::kHolding, .length = 0.2f, .pose = swing({{0, kAroundEgg}, {1, kAroundPinata}})});
}

void BuildFace(Node& figure) {
    // A face, and the share of the state's time at which it gives way to the next.
    using Moods = std::vector<std::pair<Sprite, float>>;
    Image& face = theme::Picture(figure, "Face", "Heroine/face_idle");
    const auto mood = [](const char* name, float until = 1) {
        return std::pair(Sprite(std::string("Heroine/face_") + name), until);
    };
    const auto show = [&face](Moods moods) {
        return [&face, moods](float t) {
            face.sprite = std::ranges::find_if(moods, [t](const auto& entry) { return t <= entry.second; })->first;
        };
    };
    const Moods idle{mood("idle", 0.24f), mood("blink", 0.255f), mood("idle", 0.55f), mood("blink", 0.565f),
                     mood("idle", 0.59f), mood("blink", 0.605f), mood("idle", 0.9f),  mood("wink")};

    Animator& animator = face.GetNode().Add<Animator>();
    animator.AddState({.name = "Idle", .length = 9, .loop = true, .pose = show(idle)})
        .AddState({.name = "Success",
                   .length = 3.2f,
                   .pose = show({mood("surprised", 0.17f), mood("strain", 0.7f), mood("smug")}),
                   .next = "Idle"})
        .AddState(
            {.name = "Grabbing", .length = 2.2f, .pose = show({mood("love", 0.5f), mood("happy")}), .next = "Idle"})
        .AddState(
            {.name = "Failed", .length = 2.5f, .pose = show({mood("surprised", 0.2f), mood("sad")}), .next = "Idle"});
    for (const char* state : {"Success", "Grabbing", "Failed"})
        animator.AddTransition({.to = state, .parameter = state});
    face.GetNode().Add<SmileManager>().smileAnimator = animator;
}

// Her shadow on the cabinet's floor behind the items, kept there by LockYValues: small and faint while she hangs high,
// full and dark as she reaches the floor.
class ShadowByHeight : public Component {
public:
    void OnFrame() override {
        // In world units above the floor: where she hangs at rest, and where her prongs touch it.
        constexpr float kAtRest = 3.4f, kOnTheFloor = 0.9f;
        const float height = GetNode().Parent()->WorldPosition().y - kFloorY;
        const float nearness = 1 - std::clamp((height - kOnTheFloor) / (kAtRest - kOnTheFloor), 0.0f, 1.0f);
        GetNode().SetScale(kArtScale * std::lerp(0.55f, 1.0f, nearness));
        image->color.a = std::lerp(0.35f, 1.0f, nearness);
    }

    Ref<Image> image;
};

// The worlds' screen shows her without a cabinet, and so without a shadow. The machine is built under the title screen,
// so the worlds' screen is the one named.
void BuildShadow(Node& root) {
    constexpr float kAboveFloor = 0.1f;  // Clear of the glass's lower edge.
    Node& shadow = root.AddChild("Shadow").SetScale(kArtScale).SetSortingOrder(kShadowOrder);
    shadow.Add<ShadowByHeight>().image = shadow.Add<Image>("Heroine/shadow");
    shadow.Add<LockYValues>().yValue = kFloorY + kAboveFloor;
    auto& notInTheWorlds = root.Add<ToggleChildGameObjectBySceneBehaviour>();
    notInTheWorlds.overrideGameObjectToToggle = shadow;
    notInTheWorlds.scenesOfInterest = {scene_names::kWorldSelector};
    notInTheWorlds.activateGOInThatScene = false;
}

void BuildClaw(Node& root, int hat) {
    root.SetSortingOrder(kClawOrder).Add<ViewController>();
    RigidBody& body =
        root.Add<RigidBody>(RigidBody::Settings{.gravityScale = 0, .linearDrag = kDrag, .freezeRotation = true});
    engine::Collider& bumper = root.Add<engine::CircleCollider>(kClawBumperRadius);
    bumper.offset = kBumper;
    bumper.SetLayer(physics_layers::kMovingClaw);

    ClawMovementBehaviour& movement = root.Add<ClawMovementBehaviour>();
    movement.speed = kSteeringForce;
    movement.fallSpeed = kFallForce;
    root.Add<GrabBehaviour>().grabbingPoint = root.AddChild("GrabPoint").SetPosition(kGrabPoint);
    root.Add<ReturnClawBehaviour>();
    root.Add<ClawAnimationsBehaviour>();
    root.Add<AddRigidBodyBehaviour>();
    root.Add<CollisionEmiterBehaviour>();

    Node& figure = root.AddChild("Figure").SetScale(kFigureScale);
    figure.Add<Sway>().body = body;
    BuildProngs(root, figure);
    theme::Picture(figure, "Body", "Heroine/body");
    BuildFace(figure);
    BuildHat(hat, figure, root);
    BuildShadow(root);
}

}  // namespace

void RegisterClawTemplates() {
    for (int hat = 0; hat < kHatCount; ++hat) {
        engine::RegisterTemplate(fmt::format("MiniGame/Claws/hat_{:03}", hat),
                                 [hat](Node& root) { BuildClaw(root, hat); });
    }
}
