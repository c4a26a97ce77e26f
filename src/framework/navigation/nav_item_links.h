#pragma once

#include "framework/navigation/navigation_item.h"

namespace Brasswick::CentrilizedManager {

// Sits beside an item's animator, and tells the item when one of its states is left.
class NavItemLink : public Component {
public:
    void SetNavItem(NavigationItem& item) { item_ = item; }
    void OnCreate() override;

private:
    virtual void OnStateLeft(NavigationItem& item, const std::string& left, const std::string& entered) = 0;

    Ref<NavigationItem> item_;
};

class NavItemOpenLink : public NavItemLink {
    void OnStateLeft(NavigationItem& item, const std::string& left, const std::string& entered) override;
};

class NavItemCloseLink : public NavItemLink {
    void OnStateLeft(NavigationItem& item, const std::string& left, const std::string& entered) override;
};

}  // namespace Brasswick::CentrilizedManager
