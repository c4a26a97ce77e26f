/*
 * Hangs a pulsing badge and the NotifyController that watches `flag` on the button's child
 * "Notify".
 */
#include "scenes/shell/badge.h"

#include "scenes/theme/theme.h"

NotifyController& BadgeFor(Node& button, NotifyButtons flag) {
    Node& holder = theme::Group(button, "Notify");
    theme::Pulse(theme::Badge(holder), 0.12f);
    auto& view = holder.Add<NotifyController>();
    view.button = flag;
    return view;
}
