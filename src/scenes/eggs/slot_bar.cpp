/*
 * Builds the bar of slots, the slot and egg templates that go into it, and the popup that sells a
 * slot. A slot carries its lock, unlocking effect and boost markers; an egg carries a ready group,
 * a holder for its picture, a countdown and a speed-up tag. The builders only make the nodes and
 * hand them to the controllers, which are left to switch between the looks. Positions are measured
 * from shared constants, so that lock, egg and effects line up.
 */
#include "scenes/eggs/slot_bar.h"

#include "progression/eggs/item_controller.h"
#include "progression/slots/slot_button_controller.h"
#include "progression/slots/slots_controller.h"
#include "scenes/rewards/prize_parts.h"
#include "scenes/store/pay_button.h"
#include "screens/store/popup_buy_slot.h"
#include "ui/effects/activation_behaviours.h"
#include "ui/effects/animator_randomizers.h"
#include "ui/widgets/asset_container_controller.h"
#include "ui/widgets/not_enough_coins_text_tinting.h"
#include "ui/widgets/timer_behaviour.h"

namespace {

using theme::At, theme::Font;

constexpr Vec2 kSlotSize{140, 132};
constexpr Vec2 kEggCentre{0, 10};
// The price tag, the ready tag and the countdown all use this place, so two of them shown together
// would cover each other.
constexpr At kTag{{0, -52}, {116, 36}};
constexpr int kBoostKinds = 3;

void BuildPuff(Node& node) {
    node.SetPosition(kEggCentre)
        .Add<ParticleSystem>(ParticleSystem::Settings{.sprites = {"Particles/puff"},
                                                      .colors = {theme::kWhite, theme::kCream},
                                                      .burst = 14,
                                                      .area = {40, 40},
                                                      .lifetime = {0.35f, 0.6f},
                                                      .speed = {60, 170},
                                                      .size = {30, 48},
                                                      .endScale = 0.3f,
                                                      .drag = 3});
    // Longer than the longest particle life of 0.6 seconds, so no particle of the burst is cut
    // short.
    node.Add<SpriteLifetime>().lifetime = 1;
}

Node& BuildLock(Node& slot) {
    Node& lock = theme::Group(slot, "Lock");
    theme::Picture(lock, "Padlock", "Icons/lock", {kEggCentre, {62, 62}});
    theme::Pill(lock, "Tag", "popup_buy_egg_slots_button_uptext", kTag);
    return lock;
}

// The padlock jumps off in a shower of confetti; once the confetti has settled, the effect takes itself away.
Animator& BuildUnlocking(Node& slot) {
    constexpr float kJumpSeconds = 0.9f;
    constexpr float kConfettiSeconds = 2.4f;
    // Starts hidden. Its padlock has the same place and size as the one in BuildLock, so the jump
    // seems to start from the real lock.
    Node& effect = theme::Group(slot, "Unlocking").SetActive(false);
    Image& padlock = theme::Picture(effect, "Padlock", "Icons/lock", {kEggCentre, {62, 62}});
    theme::Confetti(effect).settings.burst = 30;
    const auto jump = [&padlock](float t) {
        // The state runs for the confetti's 2.4 seconds but the jump takes only the first 0.9. At
        // t = 0.1875, which is 0.45 seconds, the jump is at 0.5; from t = 0.375 on it is held at
        // 1, where the padlock is fully transparent.
        t = std::min(1.0f, t * kConfettiSeconds / kJumpSeconds);
        padlock.GetNode().SetY(kEggCentre.y + 110 * Eased(Ease::OutCubic, t));
        padlock.GetNode().SetRotation(-40 * t).SetScale(1 + t / 2);
        padlock.color.a = 1 - Eased(Ease::InCubic, t);
    };
    auto& end = effect.Add<AnimationEnd>();
    auto& animator = effect.Add<Animator>()
                         .AddState({.name = "unlock", .length = kConfettiSeconds, .pose = jump, .next = "ended"})
                         .AddState({.name = "ended"});
    // The empty "ended" state exists to be entered: reaching it after "unlock" is what reports the
    // end. Renaming it means changing the state, the `next` link and this comparison together.
    animator.onStateEnter.Subscribe(end, [&end](const std::string& state) {
        if (state == "ended") end.AnimationHasEnded();
    });
    return animator;
}

// Each egg lands in one of these ways, so that a row of eggs does not arrive like a row of copies.
void AddLandings(Node& holder) {
    // Starts 70 above the egg's centre and bounces to rest exactly on it.
    const auto fall = [&holder](float t) { holder.SetY(kEggCentre.y + 70 * (1 - Eased(Ease::OutBounce, t))); };
    const auto hop = [&holder](float t) {
        // Falls from 70 to the ground by 0.45, hops up to 16 at 0.65 and is down again at 0.85.
        static const Curve kHeight{{0, 70}, {0.45f, 0, Ease::InQuad}, {0.65f, 16, Ease::OutQuad}, {0.85f, 0}};
        // The egg is squashed most just after it touches down, stretches a little in the air and
        // gives a smaller squash on the second landing. It ends at 0, which leaves the holder at
        // its normal scale.
        static const Curve kSquash{{0.4f, 0}, {0.47f, 0.12f}, {0.6f, -0.05f}, {0.85f, 0.06f}, {1, 0}};
        holder.SetY(kEggCentre.y + kHeight(t)).SetScale({1 + kSquash(t), 1 - kSquash(t)});
    };
    const auto spin = [&holder, fall](float t) {
        // Takes its height from the plain fall and adds one full turn that slows to upright. The
        // fall is captured by copy because this function's locals are gone when the pose runs.
        fall(t);
        holder.SetRotation(360 * (1 - Eased(Ease::OutCubic, t)));
    };
    holder.Add<Animator>()
        .AddState({.name = "dropIn", .length = 0.5f, .pose = fall})
        .AddState({.name = "hopIn", .length = 0.7f, .pose = hop})
        .AddState({.name = "spinIn", .length = 0.6f, .pose = spin});
    // These names must match the states added just above.
    holder.Add<ClipRandomizer>()._clips = {"dropIn", "hopIn", "spinIn"};
}

// Ready eggs side by side glow to a beat of their own.
void AddReadyGlow(Node& ready) {
    constexpr float kSeconds = 1.2f;
    Node& glow = theme::Picture(ready, "Glow", "Ui/glow", {kEggCentre, {140, 140}}, theme::kLemon).GetNode();
    // Swings between 0.9 and 1.1 of the full size and comes back to 1 at the end of the loop.
    const auto pulse = [&glow](float t) { glow.SetScale(1 + 0.1f * std::sin(2 * engine::kPi * t)); };
    auto& offbeat = ready.Add<StartAtARandomPoint>();
    offbeat.animator =
        glow.Add<Animator>().AddState({.name = "signs", .length = kSeconds, .loop = true, .pose = pulse});
    offbeat.animationLength = 1;
    offbeat.randomSpeed = {0.8f, 1.2f};
}

Label& ColouredTag(Node& parent, std::string name, const theme::Words& words, const At& at, Color colour) {
    Node& tag = theme::Picture(parent, std::move(name), "Ui/pill_white", at, colour).GetNode();
    // The lettering is half as high as the tag: 18 on a tag of 36, 15 on one of 30.
    return theme::Text(tag, "Text", words, At::Fill({8, 1, 8, 1}), Font::Outlined, at.size.y / 2);
}

// The prize stage shows a sample slot with an egg and a plus sign; these are plain pictures, with
// no slot or item controller behind them. The description starts empty and is left to the popup.
void BuildBuySlotPopup(Node& popups) {
    auto [popup, panel] = theme::Popup<PopupBuySlot>(popups, PopupBuySlot::kName,
                                                     {.title = "popup_buy_coins_get_slot_name", .size = {440, 480}});
    Node& prize = PrizeStage(panel, 175, 140);
    theme::Picture(prize, "Slot", "Machine_0001/slot");
    theme::Picture(prize, "Egg", "Machine_0001/egg_rare", {kEggCentre});
    theme::Picture(prize, "Plus", "Icons/plus", {{56, -48}, {54, 54}}, theme::kGreen);
    popup.descriptionText = theme::Text(panel, "Description", {}, At::Top(320, {380, 70}));

    BuildPayButton(popup, panel, "popup_buy_egg_slots_button_uptext").OnClick(popup, &PopupBuySlot::BuySlot);
}

}  // namespace

// The picture is the slot's own background, so one builder serves each world's look. Lock and
// unlocking effect are added after it and before the boost markers, as separate groups that the
// controller can show or hide independently.
void BuildSlot(Node& root, const std::string& picture) {
    root.SetSize(kSlotSize).Add<Image>(picture);
    auto& slot = root.Add<SlotButtonController>();
    root.Add<Button>().onClick.Subscribe(slot, &SlotButtonController::OnTap);
    slot.unlockGroup = BuildLock(root);
    slot.unlockAnimation = BuildUnlocking(root);
    // Only a name and a builder are stored here; no puff is made with the slot.
    slot.puffPrefab = {"Puff", BuildPuff};

    slot.boosts = theme::Column(root, "Boosts", {{-58, 4}, {24, 72}}, 0);
    // Three markers of 24 take up the column's full height of 72, so a further kind of boost would
    // need a taller column or smaller stars.
    for (int i = 0; i < kBoostKinds; ++i) theme::Picture(*slot.boosts, "Marker", "Icons/star", At::Sized(24, 24));
}

void BuildSlotEgg(Node& root) {
    auto& item = root.Stretch().Add<ItemController>();
    item.startHatchImmediately = true;

    item.ReadyToOpenGO = theme::Group(root, "Ready").SetActive(false);
    // Everything for the ready look goes under this hidden group, so that activating the one node
    // shows glow, sparkles and tag together.
    AddReadyGlow(*item.ReadyToOpenGO);
    theme::Sparkles(*item.ReadyToOpenGO, {kEggCentre, {116, 96}});
    ColouredTag(*item.ReadyToOpenGO, "Tag", "item_prefab_ready_to_open_text", kTag, theme::kGreen);

    // One node serves as the item's egg holder and as the container for the picture. The landing
    // animations move this node and not the picture, so they work for whatever egg is put inside.
    Node& holder = theme::Group(root, "Egg", {kEggCentre, {80, 80}});
    item.eggHolder = holder;
    root.Add<AssetContainerController>().assetContainer = holder;  // The egg's picture goes in here.
    AddLandings(holder);

    item.timerBehaviour = theme::Group(root, "Timer").Add<TimerBehaviour>();
    item.timerBehaviour->countdownText = theme::Pill(root, "CountDown", {}, kTag);
    // The pill builder answers its label, so the pill itself is the label's parent; hiding only
    // the label would leave an empty pill behind.
    item.CountDownGO = item.timerBehaviour->countdownText->GetNode().Parent();

    const Label& offer =
        ColouredTag(root, "SpeedUp", "item_prefab_speed_up_arrow_text", {{0, 69}, {116, 30}}, theme::kGold);
    // Here too the label's parent is the coloured tag, and that is the node to switch on and off.
    item.speedUpGO = offer.GetNode().Parent()->SetActive(false);
    theme::Pulse(*item.speedUpGO, 0.04f);
}

void BuildSlotBar(Node& place, Node& popups) {
    auto& bar = place.Add<SlotsController>();
    // Three slots of 140 take up 420 of the 540 units of width, while a fourth would bring the
    // total to 560.
    bar.slotsContainer = theme::Row(place, "Slots", {{0, 7}, {540, kSlotSize.y}}, 20);
    bar.tutorialObject = theme::Group(place, "Hint", {{0, 56}});
    // The arrow is handed over as a name and a builder, while the empty "Hint" node gives it a
    // place.
    bar.TutorialArrow = {"Arrow", BuildHintArrow};
    BuildBuySlotPopup(popups);
}
