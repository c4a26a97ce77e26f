/*
 * Keeps two records: a map from names to the scene's popup nodes, and a list of open controllers
 * in opening order, which the popups themselves edit as they show and hide. Closing works on a
 * copy of that list, newest first, because HidePopup removes entries from the live one. References
 * may have become empty, so readers skip those.
 */
#include "ui/popups/popup_manager.h"

#include "engine/input/input.h"

void PopupManager::InitializePopupList(Node& container) {
    Clear();
    for (const Ref<Node> popup : container.Children()) {
        // emplace keeps the first node of a name. A duplicate ends the registration there: later
        // children stay out, and `ready` is not set by this call.
        if (!popups.emplace(popup->Name(), popup).second) {
            return engine::log::Error("Two popups are named \"{}\"", popup->Name());
        }
    }
    ready = true;
}

void PopupManager::Clear() {
    // The map is emptied before the loop, so nothing that happens while routines stop can find an
    // old popup or disturb the iteration.
    for (const auto& [name, popup] : std::exchange(popups, {})) {
        if (const auto controller = popup ? popup->Get<Component>() : nullptr) controller->StopAllRoutines();
    }
    openedPopups.clear();
}

Ref<Node> PopupManager::GetPopup(const std::string& name) const {
    const auto found = popups.find(name);
    return found == popups.end() ? nullptr : found->second;
}

void PopupManager::EnqueuePopup(PopupBaseController& popup) {
    // A popup shown again keeps its place: after A, B and A once more, the list is still A, B, and
    // the back key closes B.
    if (std::ranges::count(openedPopups, Ref(popup)) == 0) openedPopups.emplace_back(popup);
}

void PopupManager::DequeuePopup(PopupBaseController& popup) {
    std::erase(openedPopups, Ref(popup));
}

bool PopupManager::DequeuePopup() {
    const auto open = OpenPopups();
    if (!open.empty()) open.back()->HidePopup();
    return !open.empty();
}

void PopupManager::CloseAllPopups() {
    const auto open = OpenPopups();
    for (auto popup = open.rbegin(); popup != open.rend(); ++popup) {
        // Hiding one popup may lead a listener to close another, so each entry of the copy is
        // checked again.
        if ((*popup)->IsVisible()) (*popup)->HidePopup();
    }
}

int PopupManager::GetOpenPopupsAmount() const {
    return static_cast<int>(std::ranges::count_if(openedPopups, [](auto popup) { return static_cast<bool>(popup); }));
}

bool PopupManager::IsSettled() const {
    if (GetOpenPopupsAmount() > 0) return false;
    // A popup leaves the open list as soon as its hide begins, so those still springing away have
    // to be looked for among all registered ones.
    for (const auto& [name, node] : popups) {
        const auto popup = node ? node->Get<PopupBaseController>() : nullptr;
        if (popup && popup->IsLeaving()) return false;
    }
    return true;
}

std::vector<Ref<PopupBaseController>> PopupManager::OpenPopups() const {
    auto open = openedPopups;
    std::erase(open, Ref<PopupBaseController>());
    return open;
}

void PopupManager::OnLateFrame() {
    if (!engine::input::BackPressed()) return;
    // With nothing to close and no question of its own, it leaves the press to the framework's question.
    const auto quit = Find("PopupQuitGame");
    // The press is taken only when it can be used here. If no popup is open, this test has proved
    // that `quit` exists, so the next line can use it unchecked.
    if ((!quit && OpenPopups().empty()) || !engine::input::TakeBackPress()) return;
    if (!DequeuePopup()) quit->ToggleVisibility();
}
