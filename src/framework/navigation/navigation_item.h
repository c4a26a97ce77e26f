#pragma once

#include <functional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/prelude.h"

namespace Brasswick::CentrilizedManager {

class PopupNavigationController;

enum class MemoryPopupType {
    Cached,      // Lives in the scene, and returns to the controller's list when popped.
    Disposable,  // Made from a template, and destroyed when it has closed.
};

// A popup or screen on the framework's stack. Its node may hold a CanvasGroup, and an Animator with the states "open"
// and "close" and their links; without an animator it opens and closes at once.
class NavigationItem : public Component {
public:
    using OpenCloseEvent = std::function<void()>;

    static constexpr const char* kOpenState = "open";
    static constexpr const char* kCloseState = "close";

    // Each runs at most once.
    void SetOpenCloseCallbacks(OpenCloseEvent onOpen, OpenCloseEvent onClose);

    virtual void Open();
    virtual void Close();
    virtual void CloseWithoutWaitingForAnimation();
    virtual void OnOpenAnimationEnds();
    virtual void OnCloseAnimationEnds();
    // Hides an item that another one covers, to be shown again by ReOpen.
    void Save();
    virtual void ReOpen();
    void OnClose();

    virtual void CountTimeStarts();
    virtual int CountTimeEnds();  // The seconds since CountTimeStarts, which it adds to the item's total.
    int GetTotalTimeOpened() const;

    const std::string& Name() const { return GetNode().Name(); }
    bool IsAnimating() const { return animating_; }
    Ref<engine::CanvasGroup> CanvasGroup() const { return canvasGroup_; }

    void OnCreate() override;
    void OnEnable() override;

    MemoryPopupType memoryType = MemoryPopupType::Cached;
    Ref<PopupNavigationController> controller;  // The one that handed it out.

protected:
    // Runs a callback that may replace itself meanwhile, hence the copy.
    static void Run(OpenCloseEvent callback);

private:
    void Animate(const char* state);
    void HideGroup();

    Ref<engine::CanvasGroup> canvasGroup_;
    Ref<Animator> animator_;
    OpenCloseEvent onOpenCallback_;
    OpenCloseEvent onCloseCallback_;
    engine::DateTime startedTime_;
    bool animating_ = false;
    bool itemSaved_ = false;
};

}  // namespace Brasswick::CentrilizedManager
