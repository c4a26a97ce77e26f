#include "scenes/machine/speech_bubble.h"

#include "engine/render/screen.h"
#include "gameplay/views/floating_message_behaviour.h"
#include "scenes/theme/theme.h"

namespace {

// Beside her hat, on the side on which there is more room.
constexpr Vec2 kSize{200, 112};
constexpr Vec2 kRest{-165, 104};
constexpr float kTailReach = 56;
// From one bubble to the next when several show together: clear of the tail of the one above.
constexpr float kStackStep = kSize.y + 32;
constexpr float kRisePerSecond = 600;

// Slides the bubble inwards when the claw takes it to the screen's edge, and keeps its tail towards her. Bubbles
// that show together stack downwards in the order said, so that none hides another; each rises as those above fade.
class KeepOnScreen : public Component {
public:
    void OnLateFrame() override {
        constexpr float kReach = (engine::screen::kWidth - kSize.x) / 2 - 4;
        const Node& root = *GetNode().Parent();
        const float rootX = root.Scale().x < 0 ? -root.Position().x : root.Position().x;
        GetNode().SetX(std::clamp(rootX + kRest.x, -kReach, kReach) - rootX);
        tail->SetX(std::clamp(-GetNode().Position().x, -kTailReach, kTailReach));

        const float slot = kRest.y - kStackStep * static_cast<float>(ShownAbove());
        const float y = GetNode().Position().y;
        GetNode().SetY(slot <= y ? slot : std::min(slot, y + kRisePerSecond * engine::Time().delta));
    }

    Ref<FloatingMessageBehaviour> message;
    Ref<Node> tail;

private:
    int ShownAbove() const {
        if (!message->Showing()) return 0;
        int above = 0;
        for (const Ref<FloatingMessageBehaviour> other :
             message->GetNode().Parent()->GetAllInChildren<FloatingMessageBehaviour>()) {
            if (other->Showing() && other->SaidAs() < message->SaidAs()) ++above;
        }
        return above;
    }
};

void BuildSpeechBubble(Node& root) {
    root.Add<ViewController>();
    root.Add<CanvasGroup>();
    FloatingMessageBehaviour& message = root.Add<FloatingMessageBehaviour>();
    Node& bubble = theme::Picture(root, "Bubble", "Ui/bubble", {kRest, kSize}).GetNode();
    KeepOnScreen& layout = bubble.Add<KeepOnScreen>();
    layout.message = message;
    layout.tail = theme::Picture(bubble, "Tail", "Ui/bubble_tail", theme::At::Bottom(0)).GetNode();
    message._text = theme::Text(bubble, "Text", {}, theme::At::Fill({12, 10, 12, 12}), theme::Font::Body, 19);
}

}  // namespace

void RegisterSpeechBubble() {
    engine::RegisterTemplate("UI/FloatingMessage", BuildSpeechBubble);
}
