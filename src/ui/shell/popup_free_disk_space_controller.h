#pragma once

#include "engine/prelude.h"

// The splash's warning that there may be no room to save.
class PopupFreeDiskSpaceController : public Component {
public:
    Ref<Node> popup;
    Ref<Label> content;

    void OpenPopup(int requiredMegabytes);
    void ClosePopup() { popup->SetActive(false); }
    void CloseTumblett();
};
