#include "framework/navigation/nav_item_links.h"

namespace Brasswick::CentrilizedManager {

void NavItemLink::OnCreate() {
    const Ref<Animator> animator = GetNode().Get<Animator>();
    animator->onStateExit.Subscribe(*this, [this, animator](const std::string& left) {
        if (item_) OnStateLeft(*item_, left, animator->CurrentState());
    });
}

void NavItemOpenLink::OnStateLeft(NavigationItem& item, const std::string& left, const std::string&) {
    if (left == NavigationItem::kOpenState) item.OnOpenAnimationEnds();
}

void NavItemCloseLink::OnStateLeft(NavigationItem& item, const std::string& left, const std::string& entered) {
    // An item that is opened, or closed anew, while it is closing must not be put away under the new animation.
    const bool cutShort = entered == NavigationItem::kOpenState || entered == NavigationItem::kCloseState;
    if (left == NavigationItem::kCloseState && !cutShort) item.OnCloseAnimationEnds();
}

}  // namespace Brasswick::CentrilizedManager
