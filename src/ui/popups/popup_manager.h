#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/singleton.h"
#include "ui/popups/popup_base_controller.h"

// Finds the current scene's popups by name, knows which are open, and gives them the back key.
class PopupManager : public Singleton<PopupManager> {
public:
    // The controller of the popup with this name; empty when the scene has none.
    template <class T = PopupBaseController>
    static Ref<T> Find(const std::string& name) {
        const Ref<Node> popup = Instance() ? Instance()->GetPopup(name) : nullptr;
        return popup ? popup->Get<T>() : nullptr;
    }

    void InitializePopupList(Node& container);
    void Clear();
    bool IsReady() const { return ready; }
    Ref<Node> GetPopup(const std::string& name) const;

    void EnqueuePopup(PopupBaseController& popup);
    void DequeuePopup(PopupBaseController& popup);
    // Hides the newest open popup; false when none is open.
    bool DequeuePopup();
    void CloseAllPopups();
    int GetOpenPopupsAmount() const;
    // No popup is open, and none is still leaving, which may yet hand over to the next one of its chain.
    bool IsSettled() const;
    std::vector<Ref<PopupBaseController>> OpenPopups() const;  // Oldest first.

    // Late, so that whatever lies above the popups can take the back key first.
    void OnLateFrame() override;

private:
    std::map<std::string, Ref<Node>> popups;
    std::vector<Ref<PopupBaseController>> openedPopups;
    bool ready = false;
};

// Sits on a scene's popup container, and registers its children.
class PopupController : public Component {
public:
    void OnCreate() override { PopupManager::Instance()->InitializePopupList(GetNode()); }
};
