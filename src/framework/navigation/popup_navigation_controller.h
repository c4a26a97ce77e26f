#pragma once

#include <string>
#include <vector>

#include "framework/navigation/navigation_item.h"
#include "framework/orvel_manager.h"

namespace Brasswick::CentrilizedManager {

// Shows the framework's popups as a stack: pushing one hides the one below, popping it brings that back. The back key
// pops; when nothing at all has a use for the press, it asks whether to leave the application.
class PopupNavigationController : public OrvelToolManager {
public:
    static constexpr const char* PopupPath = "Popups/";

    static bool& AllowBackButton();
    static Event<>& OnAllPopupsClosed();
    static Event<>& OnAnyPopupOpened();

    void Init() override;

    // Hands out the cached item of exactly this class and name, else a new one from its template; active, not pushed.
    template <class T>
    Ref<T> GetPopup(const std::string& name) {
        return HandOut(typeid(T), name).template As<T>();
    }
    // The same for any cached item of the class, else the template named after the class.
    template <class T>
    Ref<T> GetPopup() {
        return HandOut(typeid(T)).template As<T>();
    }
    // A cached item, which stays cached and inactive.
    template <class T>
    Ref<T> GetPopupReference(const std::string& name) const {
        return FindCached(typeid(T), name).template As<T>();
    }

    void PushNavigationItem(NavigationItem& item);
    // Pushes over the top item without hiding it.
    void PresentNavigationItem(NavigationItem& item);
    // A pop is dropped while the top item is animating.
    void PopNavigationItem();
    void PopPresentedNavigationItem();
    void PopNavigationItemWithOutWaitingForAnimation();
    void CloseAll();
    void CloseAllWithoutTriggeringAllClosedEvent();
    // For a popup's buttons: a callback that runs PopNavigationItem.
    NavigationItem::OpenCloseEvent Popper();

    int NavigationStackCount() const { return static_cast<int>(navigationStack_.size()); }
    bool IsAnyPopupOpen() const { return !navigationStack_.empty(); }
    Ref<NavigationItem> GetPopupIfIsOnTop(const std::string& popupName) const;
    bool IsPopupEnabled(const std::string& popupName) const { return bool(GetPopupIfIsOnTop(popupName)); }

    // Each closes everything and shows its prompt.
    void GetGDPRPopup();
    void GetCCPAPopup();
    void GetIOS14Popup();
    void AcceptIOS14Prompt();
    void DenyIOS14Prompt();

    void OnCreate() override;
    void OnFrame() override;

    // Items placed in the scene. They leave the list while they are handed out.
    std::vector<Ref<NavigationItem>> cachedPopups;

private:
    Ref<NavigationItem> FindCached(const std::type_info& type, const std::optional<std::string>& name) const;
    Ref<NavigationItem> HandOut(const std::type_info& type, const std::optional<std::string>& name = std::nullopt);
    void Confirm(const std::string& popupName, NavigationItem::OpenCloseEvent onAccept,
                 NavigationItem::OpenCloseEvent onCancel);
    Routine AskToLeaveUnlessTaken();

    NavigationItem& RemoveTop();
    bool CanPop() const { return IsAnyPopupOpen() && !navigationStack_.back()->IsAnimating(); }
    void UncoverTop();
    void EmptyStack();

    std::vector<Ref<NavigationItem>> navigationStack_;  // The last one is on top.
};

}  // namespace Brasswick::CentrilizedManager
