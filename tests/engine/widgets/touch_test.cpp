/*
 * Feeds touches and typed characters to buttons, a scrolling list and a text field, and checks
 * clicks, offsets and text. Most tests drive the pointers directly, while one queues raw touches
 * that are handled during a step. The buttons share one click counter, so a test can prove that no
 * button was clicked.
 */
#include "engine/input/input.h"
#include "engine/input/pointers.h"
#include "scenes/theme/theme.h"
#include "support/engine_test.h"

namespace {

using theme::At;
namespace pointers = engine::pointers;

constexpr Vec2 kCentre{270, 480};

class TouchTest : public EngineTest {
protected:
    Button& CountingButton(Node& parent, const At& at) {
        Button& button = theme::Group(parent, "Button", at).Add<Button>();
        button.onClick.Subscribe(button, [this] { ++clicks; });
        return button;
    }

    // Both halves happen with no step between them, so the tap is complete within one frame.
    static void Tap(Vec2 point) {
        pointers::Press(0, point);
        pointers::Release(0, point);
    }

    Node& canvas = NewCanvas();
    int clicks = 0;
};

TEST_F(TouchTest, AClickNeedsAnEnabledUncoveredButtonAndAFingerThatStaysOnIt) {
    Button& button = CountingButton(canvas, At::Sized(100, 100));
    pointers::Press(0, kCentre);
    // The button is 100 wide and ends 50 from its centre, so a release 80 away is outside it and
    // makes no click.
    pointers::Release(0, kCentre + Vec2(80, 0));
    button.SetInteractable(false);
    Tap(kCentre);
    button.SetInteractable(true);
    Node& shade = theme::Shade(canvas);
    Tap(kCentre);
    EXPECT_EQ(clicks, 0);

    // The shade covered the button; order -1 puts it behind, and the same tap now counts.
    shade.SetSortingOrder(-1);
    Tap(kCentre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(TouchTest, TwoFingersPressApartAndTapsWithinOneFrameAreAllKept) {
    CountingButton(canvas, {{-100, 0}, {100, 100}});
    CountingButton(canvas, {{100, 0}, {100, 100}});
    // Two taps by each of two fingers are queued before a single step, which must give 2 x 2 = 4
    // clicks. If just the latest phase of a frame were kept, taps would be lost.
    for (const auto phase :
         {engine::TouchPhase::Began, engine::TouchPhase::Ended, engine::TouchPhase::Began, engine::TouchPhase::Ended}) {
        engine::input::QueueTouch(0, phase, kCentre - Vec2(100, 0));
        engine::input::QueueTouch(1, phase, kCentre + Vec2(100, 0));
    }
    Step(1);
    EXPECT_EQ(clicks, 4);
}

TEST_F(TouchTest, DraggingAListScrollsItWithoutClickingAndItCoastsToItsEnd) {
    ScrollView& list = theme::ScrollList(canvas, "List", At::Sized(300, 300), 0);
    for (int i = 0; i < 5; ++i) CountingButton(*list.content, At::Sized(0, 100));
    // The window is 300 high and ends 150 from its centre, so a point 200 away is outside it.
    Tap(kCentre - Vec2(0, 200));
    EXPECT_EQ(clicks, 0) << "a row outside the list's window takes no touch";

    pointers::Press(0, kCentre);
    // Four moves of 30 with a step after each carry the finger 120 in all, and the list follows by
    // the same amount. After the release it coasts on to its end.
    for (int i = 1; i <= 4; ++i) {
        pointers::Move(0, kCentre + Vec2(0, 30 * i));
        Step();
    }
    pointers::Release(0, kCentre + Vec2(0, 120));
    EXPECT_FLOAT_EQ(list.Offset(), 120);
    Step(3);
    EXPECT_FLOAT_EQ(list.Offset(), list.MaxOffset());
    EXPECT_EQ(clicks, 0);
}

TEST_F(TouchTest, AFieldCountsAndDeletesWholeCharacters) {
    InputField& field = theme::Field(canvas, "Field", {}, {});
    field.characterLimit = 3;
    // The tap gives the field the focus before anything is typed.
    Tap(kCentre);
    // In UTF-8 these letters take 1, 2 and 3 bytes, yet they count as three characters and fill
    // the limit, so the x is dropped. Backspace then removes all 3 bytes of the last one, and the
    // line break ends the focus.
    pointers::Type("aЯ日x");
    EXPECT_EQ(field.Text(), "aЯ日");
    pointers::Type("\b\n");
    EXPECT_EQ(field.Text(), "aЯ");
    EXPECT_FALSE(field.IsFocused());
}

}  // namespace
