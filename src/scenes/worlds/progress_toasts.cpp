#include "scenes/worlds/progress_toasts.h"

#include "scenes/worlds/meter.h"
#include "screens/worlds/world_selector_button_controller.h"
#include "ui/effects/dismiss_animation_behaviour.h"
#include "ui/effects/entrance_animations.h"
#include "ui/widgets/swipe_detector_controller.h"

namespace {

using theme::At;

const At kIconPlace{{46, 3}, {58, 58}, anchor::kLeft};
const At kTitlePlace = At::Top(24, {290, 30}, 36);

template <class Toast>
Toast& BuildToast(Node& parent, std::string name) {
    Node& card = theme::Card(parent, std::move(name), At::Top(50, {400, 88})).SetActive(false);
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
    const Meter meter = BuildMeter(card, At::Bottom(32, {290, 28}, 36));
    toast.amountText = meter.count;
    toast.amountCompletedSlider = meter.AsSlider();
    return toast;
}

}  // namespace

FloatingNotifyTasksBehaviour& BuildTaskToast(Node& parent) {
    auto& toast = BuildToast<FloatingNotifyTasksBehaviour>(parent, "TaskToast");
    toast.taskName = theme::Text(toast.GetNode(), "Title", {}, kTitlePlace, theme::Font::Body, 19);
    toast.checkGO = theme::Picture(toast.GetNode(), "Done", "Icons/check", kIconPlace, theme::kGreen).GetNode();
    return toast;
}

FloatingNotifyWorldsBehaviour& BuildWorldToast(Node& parent) {
    auto& toast = BuildToast<FloatingNotifyWorldsBehaviour>(parent, "WorldToast");
    Node& card = toast.GetNode();
    toast.worldSelectorButtonController = card.Add<WorldSelectorButtonController>();
    toast.unlockingContainer = theme::Text(card, "Unlocking", "toast_worlds_progress_label", kTitlePlace).GetNode();
    toast.unlockedText = theme::Text(card, "Unlocked", {}, kTitlePlace);
    toast.unlockedContainer = toast.unlockedText->GetNode();
    return toast;
}
