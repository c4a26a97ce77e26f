/*
 * Keeps the framework's open popups on a stack and records the visited screens in the preferences.
 * A popup is handed out from cachedPopups or made from a template, then pushed, which saves the
 * one below; a pop closes it, lists it again if it is Cached, and reopens the one below or reports
 * that all are closed. The consent prompts and the question on leaving go the same way through
 * Confirm, and OnFrame turns back presses into pops.
 */
#include "framework/navigation/popup_navigation_controller.h"

#include "engine/core/lists.h"
#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/runtime.h"
#include "engine/scene/scenes.h"
#include "framework/orvel.h"
#include "framework/popups/alert_popups.h"
#include "platform/clock.h"
#include "platform/preferences.h"

namespace Brasswick::CentrilizedManager {
namespace {

using platform::Prefs;

constexpr std::string_view kCurrentScreenKey = "Current_Visited_Screen";
constexpr std::string_view kLastScreenKey = "Last_Visited_Screen";

// Belongs to no single controller: the static accessors reach it through RunLocal.
struct Shared {
    bool allowBackButton = true;
    Event<> onAllPopupsClosed;
    Event<> onAnyPopupOpened;
};

void ReportAllClosed() {
    // Stored before the event is raised, so listeners already read "Main".
    Prefs().SetString(kCurrentScreenKey, "Main");
    PopupNavigationController::OnAllPopupsClosed().Raise();
}

}  // namespace

bool& PopupNavigationController::AllowBackButton() {
    return RunLocal<Shared>().allowBackButton;
}

Event<>& PopupNavigationController::OnAllPopupsClosed() {
    return RunLocal<Shared>().onAllPopupsClosed;
}

Event<>& PopupNavigationController::OnAnyPopupOpened() {
    return RunLocal<Shared>().onAnyPopupOpened;
}

void PopupNavigationController::OnCreate() {
    const Ref<OrvelFramework::Orvel> root = OrvelFramework::Orvel::Instance();
    // The first controller to get here becomes the root's; a later one leaves it in place.
    if (root && !root->popUpManager) root->popUpManager = this;
}

void PopupNavigationController::Init() {
    for (const Ref<NavigationItem> item : cachedPopups) {
        // Overrides whatever the scene set, because RemoveTop relies on this to return the item to
        // the list.
        item->memoryType = MemoryPopupType::Cached;
        item->controller = this;
    }
}

Ref<NavigationItem> PopupNavigationController::FindCached(const std::type_info& type,
                                                          const std::optional<std::string>& name) const {
    for (const Ref<NavigationItem> cached : cachedPopups) {
        const NavigationItem* item = cached.Get();
        // The class must match exactly, so an item of a derived class is not found. Empty
        // references are passed over.
        if (item && typeid(*item) == type && (!name || item->Name() == *name)) return cached;
    }
    return {};
}

Ref<NavigationItem> PopupNavigationController::HandOut(const std::type_info& type,
                                                       const std::optional<std::string>& name) {
    Ref<NavigationItem> item = FindCached(type, name);
    if (item) {
        // Once off the list, the item cannot be handed out twice: a second request before it is
        // popped goes on to the template. Without a name, the last part of the class name picks
        // that template, so A::Shop loads "Popups/Shop".
        std::erase(cachedPopups, item);
    } else if (const Template popup(PopupPath + name.value_or(engine::Split(engine::TypeName(type), "::").back()));
               popup) {
        item = popup.Instantiate<NavigationItem>(GetNode());
        item->memoryType = MemoryPopupType::Disposable;
        item->controller = this;
    } else {
        // Only a request by name logs the failure; either way the caller gets an empty reference
        // and must check it.
        if (name) engine::log::Error("There's no popup called {} on resources", *name);
        return {};
    }
    item->GetNode().SetActive(true);
    return item;
}

void PopupNavigationController::PushNavigationItem(NavigationItem& item) {
    // Has to come before PresentNavigationItem, while the item to be covered is still the last
    // one.
    if (IsAnyPopupOpen()) navigationStack_.back()->Save();
    PresentNavigationItem(item);
    OnAnyPopupOpened().Raise();
    Prefs().SetString(kCurrentScreenKey, item.Name());
    GetNode().SetAsLastSibling();
}

void PopupNavigationController::PresentNavigationItem(NavigationItem& item) {
    // On the stack before it opens: without an animator, Open runs the open callback at once, and
    // that callback then finds the item on top.
    navigationStack_.emplace_back(item);
    item.GetNode().SetActive(true);
    item.Open();
    item.CountTimeStarts();
}

void PopupNavigationController::PopNavigationItem() {
    if (!CanPop()) return;
    // Off the stack before Close, which without an animator runs the close callback at once; a
    // callback that pushes or pops then works on the remaining items.
    NavigationItem& item = RemoveTop();
    Prefs().SetString(kLastScreenKey, item.Name());
    item.CountTimeEnds();
    item.Close();
    UncoverTop();
}

void PopupNavigationController::PopPresentedNavigationItem() {
    if (!CanPop()) return;
    NavigationItem& item = RemoveTop();
    item.CountTimeEnds();
    item.Close();
    // The item below was not saved when this one was presented over it, so it needs no ReOpen.
    if (!IsAnyPopupOpen()) ReportAllClosed();
}

void PopupNavigationController::PopNavigationItemWithOutWaitingForAnimation() {
    if (!CanPop()) return;
    RemoveTop().CloseWithoutWaitingForAnimation();
    UncoverTop();
}

void PopupNavigationController::CloseAll() {
    // Unlike a pop, this does not wait for an animating top item. The report follows even if
    // nothing was open.
    EmptyStack();
    ReportAllClosed();
}

void PopupNavigationController::CloseAllWithoutTriggeringAllClosedEvent() {
    // Records the bottom item of the stack, not the one on top.
    if (IsAnyPopupOpen()) Prefs().SetString(kLastScreenKey, navigationStack_.front()->Name());
    EmptyStack();
}

NavigationItem::OpenCloseEvent PopupNavigationController::Popper() {
    return OwnedBy(*this, [this] { PopNavigationItem(); });
}

// The stack must not be empty. A Cached item is listed again before its closing ends, so it may be
// handed out and opened while it still animates.
NavigationItem& PopupNavigationController::RemoveTop() {
    NavigationItem& item = *navigationStack_.back();
    navigationStack_.pop_back();
    if (item.memoryType == MemoryPopupType::Cached) engine::AddUnique(cachedPopups, Ref(item));
    return item;
}

void PopupNavigationController::UncoverTop() {
    IsAnyPopupOpen() ? navigationStack_.back()->ReOpen() : ReportAllClosed();
}

void PopupNavigationController::EmptyStack() {
    if (!IsAnyPopupOpen()) return;
    // Only the top item goes through Close, after the stack is empty. With a Cached item, a
    // Disposable one and a top item, the first just returns to the list, the second is destroyed
    // and the third closes.
    NavigationItem& top = RemoveTop();
    while (IsAnyPopupOpen()) {
        NavigationItem& covered = RemoveTop();
        if (covered.memoryType == MemoryPopupType::Disposable) covered.GetNode().Destroy();
    }
    top.Close();
}

Ref<NavigationItem> PopupNavigationController::GetPopupIfIsOnTop(const std::string& popupName) const {
    // An item that is open but covered gives an empty reference.
    return IsAnyPopupOpen() && navigationStack_.back()->Name() == popupName ? navigationStack_.back() : nullptr;
}

void PopupNavigationController::Confirm(const std::string& popupName, NavigationItem::OpenCloseEvent onAccept,
                                        NavigationItem::OpenCloseEvent onCancel) {
    const Ref<ConfirmationPopup> popup = GetPopup<ConfirmationPopup>(popupName);
    // With neither a cached item nor a template, nothing is pushed and both callbacks are dropped.
    if (!popup) return;
    popup->SetOnAccept(std::move(onAccept));
    popup->SetOnCancel(std::move(onCancel));
    PushNavigationItem(*popup);
}

void PopupNavigationController::GetGDPRPopup() {
    // If this very prompt is open and Cached, closing it first puts it back on the list for
    // Confirm to find. Listeners hear that all popups closed before they hear of the new one.
    CloseAll();
    Confirm("GDPR_OptOut", Popper(), Popper());
}

void PopupNavigationController::GetCCPAPopup() {
    CloseAll();
    Confirm("CCPA_OptOut", Popper(), Popper());
}

void PopupNavigationController::GetIOS14Popup() {
    CloseAll();
    Confirm("IOS14PopUp", OwnedBy(*this, [this] { AcceptIOS14Prompt(); }),
            OwnedBy(*this, [this] { DenyIOS14Prompt(); }));
}

void PopupNavigationController::AcceptIOS14Prompt() {
    PopNavigationItem();
    // Stored even when the pop is dropped because the prompt is still animating.
    Prefs().SetInt("HasiOS14PopupSent", 1);
}

void PopupNavigationController::DenyIOS14Prompt() {
    PopNavigationItem();
    Prefs().SetString("AppTrackingAskAgain", platform::Clock().DeviceNow().ToString());
}

void PopupNavigationController::OnFrame() {
    // This only looks at the press; TakeBackPress claims it, so that one press is not used twice.
    if (!engine::input::BackPressed() || !AllowBackButton() || engine::scenes::Find("MenuDialog")) return;
    if (!IsAnyPopupOpen()) {
        StartRoutine(AskToLeaveUnlessTaken());
    } else if (engine::input::TakeBackPress()) {
        // The press is used up even if the top item is animating and the pop is dropped.
        PopNavigationItem();
    }
}

// The game's popups get their turn first, in the late frame: they close one of their own, or ask to quit themselves.
Routine PopupNavigationController::AskToLeaveUnlessTaken() {
    co_await EndOfFrame();
    if (engine::input::TakeBackPress())
        Confirm(
            "AppExitPopup", [] { engine::TheApplication().Quit(); }, Popper());
}

}  // namespace Brasswick::CentrilizedManager
