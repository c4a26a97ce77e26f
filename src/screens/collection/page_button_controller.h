#pragma once

#include <functional>

#include "engine/prelude.h"

// One page's button under the toy collection, the hat shelf or the puzzle gallery.
class PageButtonController : public Component {
public:
    int pageNum() const { return pageNum_; }
    bool isSelected() const { return isSelected_; }
    bool isChecklistPage() const { return isChecklistPage_; }
    void SetPageNum(int number);
    void SetSelected(bool isSelected);  // The selected page's button takes no tap.
    void SetChecklistPage(bool isChecklistPage);
    void SetShowChecklistPageNum(bool show);

    void OnTap();
    void ShowNewContent();
    void HideNewContent();

    Ref<Node> selected;
    Ref<Node> unselected;
    Ref<Button> pageButton;
    std::function<void(int)> onTapAction;  // Gets the page's number.

    // Optional.
    Ref<Node> checklistIcon;
    Ref<Node> storeButton;
    Ref<Node> NewContent;
    Ref<Label> pageText;
    Ref<Label> checklistPageText;

private:
    int pageNum_ = 0;
    bool isSelected_ = false;
    bool isChecklistPage_ = false;
};
