#pragma once

#include <string>

#include "engine/prelude.h"

class TimerBehaviour;

// A sticker that counts down to the end of a time-limited world and leads to its page. With no such world left for it,
// it removes itself.
class TimeLimitedWorldSelectorButtonController : public Component {
public:
    void OnTimeLimitedWorldButtonTap();

    Ref<Node> stickerContainer;  // Optional.
    Ref<TimerBehaviour> timer;   // Optional.

    void OnStart() override;

private:
    void TakeNextWorld();
    void OpenWorldPage();

    std::string currentMachineId;
};
