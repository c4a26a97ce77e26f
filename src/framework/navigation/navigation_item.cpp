/*
 * Opens, hides and closes one item of the popup stack and tallies how long it was open. Open and
 * Close start a change, and OnOpenAnimationEnds and OnCloseAnimationEnds complete it: with an
 * animator, the links beside it call them when a state is left; without one, they are called at
 * once.
 */
#include "framework/navigation/navigation_item.h"

#include "engine/core/format.h"
#include "framework/navigation/nav_item_links.h"
#include "framework/time/n_time_manager.h"
#include "platform/preferences.h"

namespace Brasswick::CentrilizedManager {
namespace {

using TimeManager::NTimeManager;

// Items of the same name share one total.
std::string TimeSpentKey(const NavigationItem& item) {
    return "Total_Time_Spent_Looking_" + item.Name();
}

}  // namespace

void NavigationItem::OnCreate() {
    animator_ = GetNode().Get<Animator>();
    canvasGroup_ = GetNode().Get<engine::CanvasGroup>();
    HideGroup();
}

void NavigationItem::OnEnable() {
    if (!animator_) return;
    // An item switched off in mid-animation would otherwise keep the flag, and the controller's
    // CanPop would go on refusing to pop it.
    animating_ = false;
    if (const auto link = GetNode().Get<NavItemOpenLink>()) link->SetNavItem(*this);
    if (const auto link = GetNode().Get<NavItemCloseLink>()) link->SetNavItem(*this);
}

void NavigationItem::SetOpenCloseCallbacks(OpenCloseEvent onOpen, OpenCloseEvent onClose) {
    onOpenCallback_ = std::move(onOpen);
    onCloseCallback_ = std::move(onClose);
}

void NavigationItem::Open() {
    GetNode().SetAsLastSibling().SetActive(true);
    if (canvasGroup_) {
        canvasGroup_->alpha = 1;
        // Touches are caught from the start, but the item answers them only once
        // OnOpenAnimationEnds makes it interactable.
        canvasGroup_->blocksTouches = true;
    }
    animator_ ? Animate(kOpenState) : OnOpenAnimationEnds();
}

void NavigationItem::Close() {
    itemSaved_ = false;
    if (memoryType == MemoryPopupType::Cached) GetNode().SetAsFirstSibling();
    if (animator_) Animate(kCloseState);
    // Must follow Animate: cutting an opening short runs OnOpenAnimationEnds, which makes the
    // group interactable again.
    if (canvasGroup_) canvasGroup_->interactable = false;
    if (animator_) return;
    GetNode().SetActive(false);
    OnCloseAnimationEnds();
}

void NavigationItem::CloseWithoutWaitingForAnimation() {
    // The close animation still plays, but unseen.
    HideGroup();
    Close();
}

void NavigationItem::OnOpenAnimationEnds() {
    animating_ = false;
    if (canvasGroup_) canvasGroup_->interactable = canvasGroup_->blocksTouches = true;
    // The member is emptied before the call, so a second report runs nothing, and the callback may
    // set a new one.
    Run(std::exchange(onOpenCallback_, {}));
}

void NavigationItem::OnCloseAnimationEnds() {
    animating_ = false;
    const bool cached = memoryType == MemoryPopupType::Cached;
    if (cached) HideGroup();
    // A saved Cached item stays active with its close callback kept. A saved Disposable one goes
    // on to run its callback and be switched off, but is not destroyed, so ReOpen can still show
    // it.
    if (cached && itemSaved_) return;
    OnClose();
    GetNode().SetActive(false);
    if (!cached && !itemSaved_) GetNode().Destroy();
}

void NavigationItem::Save() {
    itemSaved_ = true;
    if (!animator_) return engine::log::Warning("ON CLOSE : No animator attached to Navigation Item");
    Animate(kCloseState);
}

void NavigationItem::ReOpen() {
    itemSaved_ = false;
    GetNode().SetActive(true).SetAsLastSibling();
    if (canvasGroup_) canvasGroup_->alpha = 1;
    if (!animator_) return engine::log::Warning("ON OPEN : No animator attached to Navigation Item");
    Animate(kOpenState);
}

void NavigationItem::OnClose() {
    Run(std::exchange(onCloseCallback_, {}));
}

void NavigationItem::CountTimeStarts() {
    startedTime_ = NTimeManager::CurrentTime();
}

int NavigationItem::CountTimeEnds() {
    // A tester can move the framework's clock either way while the item is open.
    const double seconds = std::max(0.0, std::trunc((NTimeManager::CurrentTime() - startedTime_).TotalSeconds()));
    // 12.9 seconds count as 12, so a total of 30 becomes 42. ReOpen does not restart the count, so
    // time spent covered is included.
    platform::Prefs().SetInt(TimeSpentKey(*this), engine::RoundToInt(GetTotalTimeOpened() + seconds));
    return engine::RoundToInt(seconds);
}

int NavigationItem::GetTotalTimeOpened() const {
    return platform::Prefs().GetInt(TimeSpentKey(*this));
}

void NavigationItem::Run(OpenCloseEvent callback) {
    if (callback) callback();
}

void NavigationItem::Animate(const char* state) {
    animator_->Play(state);  // First: cutting an opening short reports its end, which clears the flag.
    animating_ = true;
}

void NavigationItem::HideGroup() {
    if (!canvasGroup_) return;
    canvasGroup_->alpha = 0;
    canvasGroup_->interactable = canvasGroup_->blocksTouches = false;
}

}  // namespace Brasswick::CentrilizedManager
