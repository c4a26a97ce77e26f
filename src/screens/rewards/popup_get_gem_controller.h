#pragma once

#include <string>

#include "ui/popups/popup_base_controller.h"

namespace engine {
class AudioSource;
}
struct Gem;

// Shows gems that the player got. Its callers grant them.
class PopupGetGemController : public PopupBaseController {
public:
    static constexpr char kName[] = "PopupGetGem";

    void Init(const Gem& gem);                                // Fills and shows.
    void Init(const std::string& assetPath, int gemsAmount);  // Only fills.

    void ShowPopup() override;

    Ref<engine::AudioSource> audioS;
    Ref<Node> gemImage;
    Ref<Label> _text;
};
