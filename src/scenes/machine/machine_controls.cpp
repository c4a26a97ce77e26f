/*
 * Builds the grab button and the stick at the foot of the screen. Their pictures begin as those of
 * Machine_0001, and each part swaps in the current machine's own once the game is initialised. The
 * button is built first, because the StickBehaviour is given a reference to it as well as to the
 * swipe hint.
 */
#include "scenes/machine/machine_controls.h"

#include "engine/render/screen.h"
#include "foundation/boot/initialization_manager.h"
#include "foundation/player/player_manager.h"
#include "gameplay/controls/grab_button_behaviour.h"
#include "gameplay/controls/stick_behaviour.h"
#include "scenes/theme/theme.h"

namespace {

using theme::At;

// Shows the picture of this name from the current machine's folder.
class MachinePicture : public Component {
public:
    explicit MachinePicture(std::string name) : name_(std::move(name)) {}

    void OnStart() override {
        // The current machine is asked for only when initialisation is done; until then the first
        // machine's picture shows.
        InitializationManager::WhenReady(*this, [this] {
            GetNode().Get<Image>()->sprite = PlayerManager::Instance()->GetCurrentMachine() + "/" + name_;
        });
    }

private:
    std::string name_;
};

Image& Part(Node& parent, const std::string& name, const At& at = {}) {
    Image& image = theme::Picture(parent, name, "Machine_0001/" + name, at);
    // Goes on the same node as the Image, because MachinePicture looks for it there.
    image.GetNode().Add<MachinePicture>(name);
    return image;
}

Node& BuildGrabButton(Node& canvas) {
    Node& node = theme::Group(canvas, "GrabButton", At::Bottom(224, {120, 100}, 182));
    Image& up = Part(node, "grab");
    Image& down = Part(node, "grab_pressed");
    Node& label =
        theme::Text(node, "Text", "main_menu_grab_button", At::Sized(92, 36), theme::Font::Outlined).GetNode();
    label.Get<Label>()->style.wrap = false;

    // Both pictures stay in place and only their alpha changes over. The pose ignores time, hence
    // the states of length 0. It copies pressed, a parameter that is gone when the pose runs; the
    // other captures refer to parts of the tree.
    const auto show = [&](bool pressed) {
        return [&up, &down, &label, pressed](float) {
            up.color.a = pressed ? 0 : 1;
            down.color.a = pressed ? 1 : 0;
            label.SetY(pressed ? -3 : 6);
        };
    };
    node.Add<Animator>()
        .AddState({.name = "Normal", .length = 0, .pose = show(false)})
        .AddState({.name = "Pressed", .length = 0, .pose = show(true)});
    node.Add<GrabButtonBehaviour>();
    return node;
}

// A finger that swipes across the stick.
Node& BuildSwipeHint(Node& stick) {
    Node& hint = theme::Group(stick, "TutorialArrow", {.position = {0, 28}});
    theme::Picture(hint, "Left", "Icons/arrow_left", {{-52, 0}, {36, 36}});
    theme::Picture(hint, "Right", "Icons/arrow_right", {{52, 0}, {36, 36}});
    Node& finger = theme::Picture(hint, "Finger", "Ui/finger").GetNode().SetScale(0.7f);
    // A whole sine wave: 30 at t = 0.25, -30 at 0.75 and 0 at both ends, so the loop has no jump.
    // The arrows' inner edges are at 34.
    const auto swipe = [&finger](float t) { finger.SetX(30 * std::sin(2 * engine::kPi * t)); };
    finger.Add<Animator>().AddState({.name = "Swipe", .length = 1.6f, .loop = true, .pose = swipe});
    // Hidden twice over: to show it, both the scale and the active flag must be set.
    return hint.SetScale(0).SetActive(false);
}

}  // namespace

void BuildMachineControls(Node& canvas) {
    // Turns a share of the screen's width into an offset from its middle: 0.5 gives 0, and 0.25 a
    // quarter of the width to the left.
    constexpr float kStickX = (StickBehaviour::kViewportX - 0.5f) * engine::screen::kWidth;
    const At foot{.position = {0, -30}};
    Node& grabButton = BuildGrabButton(canvas);
    Node& node = theme::Group(canvas, "Stick", At::Bottom(238, {124, 120}, kStickX));
    Part(node, "stick_base", foot);

    StickBehaviour& stick = node.Add<StickBehaviour>();
    stick._stick = Part(node, "stick", foot).GetNode();
    stick.Button = grabButton;
    stick.tutorialArrowContainer = BuildSwipeHint(node);
}
