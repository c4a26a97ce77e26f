/*
 * Builds the two cards that report progress on tasks and on worlds. BuildToast makes all that they
 * share, from the animations and touches to the icon and the meter, and the two public builders
 * add their own titles to it. Title and meter have the same width and centre, so they line up
 * beside the badge.
 */
#include "scenes/worlds/progress_toasts.h"

#include "scenes/worlds/meter.h"
#include "screens/worlds/world_selector_button_controller.h"
#include "ui/effects/dismiss_animation_behaviour.h"
#include "ui/effects/entrance_animations.h"
#include "ui/widgets/swipe_detector_controller.h"

namespace {

using theme::At;

// The title has room for two lines beside the badge, for the languages whose world names run long.
constexpr Vec2 kCardSize{400, 104};
// Centred 35 right of the middle, the title runs from 82 to 388 across a card 400 wide, and so
// clears the badge, which ends at 75.
constexpr float kTitleWidth = 306;
constexpr float kTitleX = 35;  // From the centre: the badge takes the left.
const At kIconPlace{{46, 0}, {58, 58}, anchor::kLeft};
const At kTitlePlace = At::Top(30, {kTitleWidth, 44}, kTitleX);
constexpr float kTitleOneLineDownTo = 18;

Label& Title(Node& card, std::string name, const theme::Words& words, float size) {
    Label& title = theme::Text(card, std::move(name), words, kTitlePlace, theme::Font::Body, size);
    title.style.oneLineDownTo = kTitleOneLineDownTo;
    return title;
}

// Toast must offer OnToastPressed, icon, amountText and amountCompletedSlider.
template <class Toast>
Toast& BuildToast(Node& parent, std::string name) {
    Node& card = theme::Card(parent, std::move(name), At::Top(50, kCardSize)).SetActive(false);
    Toast& toast = card.Add<Toast>();
    auto& entrance = card.Add<EnterAnimationBehaviour>();
    entrance.duration = 0.3f;
    entrance.animationEase = Ease::OutBack;
    auto& dismiss = card.Add<DismissAnimationBehaviour>();
    dismiss.goOutOffset = 190;
    dismiss.animationEase = Ease::InBack;
    TouchArea& touches = card.Add<TouchArea>();
    touches.onClick.Subscribe(toast, &Toast::OnToastPressed);
    touches.onDrag.Subscribe(toast, [](const Pointer&) {});  // Taking drags keeps a swipe from being a tap as well.
    auto& swipes = card.Add<SwipeDetectorInZoneController>();
    swipes.minSwipeDistCustom = 20;
    swipes.ListenToOwnNode();

    toast.icon = theme::Picture(card, "Icon", {}, kIconPlace).GetNode();
    // The bar takes 18 to 46 from the bottom and the title 8 to 52 from the top, so 6 of the
    // card's 104 stay free between them.
    const Meter meter = BuildMeter(card, At::Bottom(32, {kTitleWidth, 28}, kTitleX));
    toast.amountText = meter.count;
    toast.amountCompletedSlider = meter.AsSlider();
    return toast;
}

}  // namespace

FloatingNotifyTasksBehaviour& BuildTaskToast(Node& parent) {
    auto& toast = BuildToast<FloatingNotifyTasksBehaviour>(parent, "TaskToast");
    toast.taskName = Title(toast.GetNode(), "Title", {}, 19);
    toast.checkGO = theme::Picture(toast.GetNode(), "Done", "Icons/check", kIconPlace, theme::kGreen).GetNode();
    return toast;
}

FloatingNotifyWorldsBehaviour& BuildWorldToast(Node& parent) {
    auto& toast = BuildToast<FloatingNotifyWorldsBehaviour>(parent, "WorldToast");
    Node& card = toast.GetNode();
    toast.worldSelectorButtonController = card.Add<WorldSelectorButtonController>();
    // Both titles lie at kTitlePlace and would overlap if shown together, hence a container for
    // each. This one's text is a fixed key, so its label is not handed over.
    toast.unlockingContainer = Title(card, "Unlocking", "toast_worlds_progress_label", 0).GetNode();
    toast.unlockedText = Title(card, "Unlocked", {}, 0);
    toast.unlockedContainer = toast.unlockedText->GetNode();
    return toast;
}
