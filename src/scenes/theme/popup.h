#pragma once

#include "scenes/theme/controls.h"
#include "ui/popups/popup_base_controller.h"

namespace theme {

struct PopupLook {
    enum class Close { Hides, Toggles, None };  // What the button "Close" calls.

    Words title;
    Vec2 size{460, 520};  // At most 510 x 840. The ribbon covers the top 56, the rim the bottom 24.
    Close close = Close::Hides;
    bool queueable = false;
    bool ribbon = true;
    bool fullScreen = false;  // The panel is then an empty node that fills the screen, with "Close" in its corner.
    float darkness = 0.7f;
};

template <class T>
struct PopupParts {
    T& popup;
    Node& panel;
};

// The panel, ribbon and close button alone, for popups that are not the registry's. "Close" is not wired.
Node& PopupPanel(Node& parent, const PopupLook& look);
// Gives a controller its hidden view, and answers the panel.
Node& DressPopup(PopupBaseController& popup, const PopupLook& look);
// The container of a scene's popups.
Node& PopupContainer(Node& scene);

// <name> (the controller; always active) > View (hidden) > Overlay, Panel > Ribbon, Close.
template <class T = PopupBaseController>
PopupParts<T> Popup(Node& popups, std::string name, const PopupLook& look) {
    T& popup = Group(popups, std::move(name)).Add<T>();
    return {popup, DressPopup(popup, look)};
}

Label& TitleOf(Node& panel);
Button& CloseOf(Node& panel);  // To wire it otherwise, clear its onClick first.

}  // namespace theme
