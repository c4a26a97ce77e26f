/*
 * Builds a popup's panel and hangs it, inside a hidden View, on the controller that shows and
 * hides it. DressPopup adds the shade before the panel, hands both to the animations, then finds
 * the close button by name to wire it. TitleOf and CloseOf rely on node names, so a renamed part
 * breaks them only at run time.
 */
#include "scenes/theme/popup.h"

#include "ui/popups/popup_animations_behaviour.h"
#include "ui/popups/popup_manager.h"

namespace theme {

Node& PopupPanel(Node& parent, const PopupLook& look) {
    constexpr float kRibbonHeight = 84;
    Node& panel = look.fullScreen ? Group(parent, "Panel") : Panel(parent, "Panel", {{0, -14}, look.size});
    // Leaves 35 free on either side up to the cap: a panel 460 wide gets 390, one 510 wide gets
    // 400.
    const float ribbonWidth = look.fullScreen ? 390 : std::min(look.size.x - 70, 400.0f);
    if (look.ribbon) Ribbon(panel, look.title, At::Top(look.fullScreen ? 60 : 8, {ribbonWidth, kRibbonHeight}));
    if (look.close == PopupLook::Close::None) return panel;

    const Vec2 corner = look.fullScreen ? Vec2(-40, -50) : Vec2(-20, -12);
    RoundButton(panel, "Close", "Icons/close", {corner, {54, 54}, anchor::kTopRight}, Hue::Red);
    return panel;
}

Node& DressPopup(PopupBaseController& popup, const PopupLook& look) {
    Node& view = Group(popup.GetNode(), "View").SetActive(false);
    auto& animations = view.Add<PopupAnimationsBehaviour>();
    animations.touches = view.Add<CanvasGroup>();
    animations._overlay = Shade(view, "Overlay", look.darkness).Add<CanvasGroup>();
    Node& panel = PopupPanel(view, look);
    animations._panel = panel;
    popup.popupAnimationBehaviorObject = animations;
    popup.queueable = look.queueable;
    // With Close::None no button was made, and CloseOf would have nothing to find.
    if (look.close != PopupLook::Close::None) {
        const bool toggles = look.close == PopupLook::Close::Toggles;
        CloseOf(panel).onClick.Subscribe(
            popup, toggles ? &PopupBaseController::ToggleVisibility : &PopupBaseController::HidePopup);
    }
    return panel;
}

Node& PopupContainer(Node& scene) {
    return Screen(scene, "Popups", order::kPopups).Add<PopupController>().GetNode();
}

Label& TitleOf(Node& panel) {
    return *panel.Find("Ribbon/Title")->Get<Label>();
}

Button& CloseOf(Node& panel) {
    return *panel.Find("Close")->Get<Button>();
}

}  // namespace theme
