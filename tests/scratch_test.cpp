/*
 * Builds one crowded screen by hand, with a counter, falling eggs and a popup full of theme
 * widgets in several scripts and states, and writes pictures of it to /tmp. It expects nothing of
 * the values itself; the three pictures are its result. The first is taken before the popup is
 * shown, the second after, and the third once the chooser has been tapped.
 */
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "scenes/theme/theme.h"
#include "support/play_test.h"
using namespace theme;
TEST_F(PlayTest, Scratch) {
    StartWith(Profile().TutorialDone());
    Node& top = engine::scenes::ActiveTop();
    // The builder below captures this by reference and fills it, so the popup can still be reached
    // once the tree is built.
    Ref<PopupBaseController> pop;
    top.BuildChild("x", [&](Node& n) {
        Node& c = Screen(n, "C", 50);
        Picture(c, "f", "Machine_0001/frame", At::Fill({0, 78, 0, 0}));
        Counter(c, "coins", "Icons/coin", At::Top(40, {190, 42}, -130)).label.SetText("1,250");
        Badge(IconButton(c, "m", "Icons/menu", At::Top(120, {}, -204)).node).SetActive(true);
        n.AddChild("floor").SetPosition({0, -2.3}).Add<engine::BoxCollider>(Vec2(6, 1));
        for (float x : {-2.8f, 2.8f}) n.AddChild("w").SetPosition({x, 0}).Add<engine::BoxCollider>(Vec2(1, 10));
        for (int i = 0; i < 14; i++) {
            // Five eggs to a row: i = 7 gives x = 2 * 0.8 - 1.7 + 0.21 = 0.11, and y = 0.9 because
            // 7 / 5 is an integer 1. The 0.03 per egg keeps upper rows from standing exactly over
            // lower ones, and the 0.83 between neighbours exceeds the 0.72 diameter, so none start
            // out overlapping.
            Node& e = n.AddChild("e").SetPosition({i % 5 * 0.8 - 1.7 + i * 0.03, i / 5 * 0.9});
            e.Add<engine::RigidBody>();
            e.Add<engine::CircleCollider>(0.36f);
            // The picture sits on a child so that its scale of 0.01 leaves the collider on the
            // parent alone.
            e.AddChild("s").SetScale(0.01f).Add<Image>("Machine_0001/egg_rare");
        }
        auto [p, panel] = Popup(Screen(n, "P", 200), "Pop", {.title = Plain("New toy!"), .size = {480, 800}});
        pop = p;
        Rays(panel, At::Top(170, {240, 240}));
        Picture(panel, "t", "Toys/toy_1078", At::Top(170, {180, 180}));
        Text(panel, "a", Plain("Keattle <color=red>Привет</color> <egg>"), At::Top(300, {400, 40}), Font::Heading);
        Text(panel, "b", Plain("新しいおもちゃ 장난감 ของเล่นใหม่ที่น่ารัก and a long line that wraps around nicely"),
             At::Top(360, {400, 70}), Font::Caption);
        PillButton(panel, "c", Plain("Collect"), At::Top(440, {200, 64}, -110));
        PriceButton(panel, "d", "Icons/gem", At::Top(440, {200, 64}, 110), Hue::Blue).label->SetText("120");
        PillButton(panel, "c", Plain("おもちゃ"), At::Top(510, {200, 56}, -110), Hue::Gold, "Icons/video")
            .button.SetInteractable(false);
        Switch(panel, "s", At::Top(510, {}, 60)).SetOn(true);
        Checkbox(panel, "k", At::Top(510, {}, 160)).SetOn(true);
        Field(panel, "f", Plain("Code"), At::Top(580, {200, 56}, -110));
        Chooser(panel, "ch", At::Top(580, {200, 56}, 110)).SetOptions({"One", "Two"});
        SliderBar(panel, "sl", At::Top(640)).SetValue(0.4);
        Pill(panel, "p", Plain("02:41"), At::Top(700, {110, 34}, -120));
        auto& r = Picture(panel, "r", "Icons/coin", At::Top(710));
        r.fill = Image::Fill::Clockwise;
        r.fillAmount = 0.7;
        Picture(panel, "r", "Toys/toy_1001", At::Top(710, {80, 80}, 120), kMuted).look = engine::Look::Silhouette;
        Confetti(panel);
    });
    Step(3);
    Shot("/tmp/a.png");
    pop->ShowPopup();
    Step(1);
    Shot("/tmp/b.png");
    Tap("ch");
    Shot("/tmp/c.png");
    Tap("Choice1");
    Tap("Pop/Close");
}
