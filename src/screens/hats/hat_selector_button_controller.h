#pragma once

#include "engine/prelude.h"

class NotifyController;

// A button that opens the hat shelf.
class HatSelectorButtonController : public Component {
public:
    void OnButtonTap();

    Ref<NotifyController> nc;  // Optional.
};
