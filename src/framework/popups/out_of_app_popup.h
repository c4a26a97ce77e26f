#pragma once

#include <functional>

#include "engine/scene/node.h"

namespace Brasswick::CentrilizedManager {

// Asks before a link or the mail application takes a minor out of the game.
class OutOfAppPopup : public engine::Component {
public:
    // Brings the first one loaded to the front and shows it. Without one, the player stays in the game.
    static void Ask(std::function<void()> leave);

    void Show(std::function<void()> leave);
    void Accept();
    void Cancel();

    void OnFrame() override;  // The back key cancels.

    engine::Ref<engine::Node> panel;

private:
    std::function<void()> callback_;
};

}  // namespace Brasswick::CentrilizedManager
