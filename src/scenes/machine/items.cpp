/*
 * Registers the builders for the bodies that lie loose in a machine and for two effects drawn over
 * them. ViewArt gives a root its view and a scaled child for pictures, while physics stays on the
 * root. Eggs, coins and gems are plain BuildItem results; piñatas use the same builder with
 * another layer and a shake added.
 */
#include "scenes/machine/items.h"

#include "gameplay/content/loose_item_behaviour.h"
#include "gameplay/physics_layers.h"
#include "gameplay/views/debug_move_items_on_machine.h"
#include "gameplay/views/view_behaviours.h"
#include "scenes/machine/machine_layout.h"
#include "scenes/theme/theme.h"
#include "services/audio/audio_manager.h"

namespace {

using namespace machine_layout;

// World units, unlike the art: an egg's circle is 0.72 across, which at kArtScale is 72 canvas
// units of picture.
constexpr float kEggRadius = 0.36f;
constexpr float kCurrencyRadius = 0.3f;
constexpr float kPinataRadius = 0.38f;

// Makes `root` a view, and answers a child of it that is in canvas units.
Node& ViewArt(Node& root) {
    root.Add<ViewController>();
    // Only this child is scaled, so the bodies and colliders on the root keep world units.
    return root.AddChild("Art").SetScale(kArtScale);
}

void BuildItem(Node& root, const std::string& picture, float radius, const char* layer) {
    ViewArt(root).Add<Image>(picture);
    root.Add<engine::RigidBody>(engine::RigidBody::Settings{.linearDrag = 0.5f, .angularDrag = 2});
    engine::Collider& collider = root.Add<engine::CircleCollider>(radius);
    collider.bounciness = 0.22f;
    collider.SetLayer(layer);
    root.Add<AddRigidBodyBehaviour>();
    root.Add<DebugMoveItemsOnMachine>();

    LooseItemBehaviour& loose = root.Add<LooseItemBehaviour>();
    loose.bounds = {{-kWallX, kFloorY}, {kWallX, kShaftTopY}};
    // The bottom edge of an item whose centre is at the lowest spawn height: 6.7 - 0.36 = 6.34 for
    // an egg.
    loose.dropHeight = kLowestSpawnY - radius;
}

void RegisterItem(const std::string& picture, float radius) {
    // The key is the picture's path behind a prefix, as in MiniGame/Items/coin. The lambda copies
    // what it needs, since the caller's temporary strings do not last.
    engine::RegisterTemplate("MiniGame/" + picture,
                             [=](Node& root) { BuildItem(root, picture, radius, physics_layers::kItem); });
}

void RegisterPinata(const std::string& picture, const std::string& hitSound) {
    engine::RegisterTemplate("MiniGame/" + picture, [=](Node& root) {
        // BuildMachine puts this same layer in the game's usable mask, so the two must change
        // together.
        BuildItem(root, picture, kPinataRadius, physics_layers::kUsableItem);
        root.Add<ShakeOnUseBehaviour>()._sfxName = hitSound;
    });
}

void BuildPinataBurst(Node& root) {
    Node& art = ViewArt(root.SetSortingOrder(kEffectOrder));
    ParticleSystem::Settings& burst = theme::Confetti(art).settings;
    burst.sprites = {"Particles/confetti", "Particles/streamer", "Particles/star"};
    burst.speed = {200, 750};
    burst.direction = {0, 360};
    burst.playOnEnable = false;
    art.AddChild("Sweets").Add<ParticleSystem>(ParticleSystem::Settings{.sprites = {"Particles/candy"},
                                                                        .burst = 12,
                                                                        .lifetime = {0.8f, 1.2f},
                                                                        .speed = {150, 420},
                                                                        .direction = {10, 170},
                                                                        .size = {26, 36},
                                                                        .gravity = 1000});
    root.Add<ParticleLifetimeBehaviour>();
    // ViewArt has put the ViewController on the root, so this has to come after it.
    root.Get<ViewController>()->OnInit.Subscribe(root, [] { PlaySound("PinataBurst"); });
}

// A finger that keeps tapping the held piñata.
void BuildTapHint(Node& root) {
    Node& art = ViewArt(root.SetSortingOrder(kEffectOrder));
    Image& ring = theme::Picture(art, "Ring", "Particles/ring", theme::At::Sized(120, 120));
    Node& finger = theme::Picture(art, "Finger", "Ui/finger").GetNode().SetScale(0.8f).SetRotation(20);
    // The captured ring and finger are references to parts of the tree, so they stay valid after
    // this function returns. Halfway, away is 18 and the finger has moved from (16, -20) to (25,
    // -38); at t = 1 it is back, and the ring has grown from 0.5 to 1.1 and faded out.
    const auto tap = [&ring, &finger, away = Curve{{0, 0}, {0.5f, 18}, {1, 0, Ease::InQuad}}](float t) {
        finger.SetPosition(Vec2(16, -20) + Vec2(0.5f, -1) * away(t));
        ring.GetNode().SetScale(0.5f + 0.6f * t);
        ring.color.a = 0.8f * (1 - t);
    };
    art.Add<Animator>().AddState({.name = "Tap", .length = 0.7f, .loop = true, .pose = tap});
}

}  // namespace

void RegisterItemTemplates() {
    for (int world = 1; world <= kWorldCount; ++world) {
        for (const char* rarity : {"common", "rare", "epic", "legendary"}) {
            // Five worlds by four rarities make 20 templates, the first being
            // MiniGame/Machine_0001/egg_common.
            RegisterItem(fmt::format("Machine_{:04}/egg_{}", world, rarity), kEggRadius);
        }
    }
    RegisterItem("Machine_0001/egg_tutorial", kEggRadius);
    RegisterItem("Items/coin", kCurrencyRadius);
    RegisterItem("Items/gem", kCurrencyRadius);
    RegisterPinata("Items/pinata_coins", "PinataHit");
    RegisterPinata("Items/pinata_gems", "PinataGemHit");
    engine::RegisterTemplate("MiniGame/Particles/PinataBurst", BuildPinataBurst);
    engine::RegisterTemplate("MiniGame/Particles/ArrowIndicator", BuildTapHint);
}
