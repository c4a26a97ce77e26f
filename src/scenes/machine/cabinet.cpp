#include "scenes/machine/cabinet.h"

#include "scenes/machine/machine_layout.h"
#include "scenes/theme/theme.h"

namespace {

using namespace machine_layout;
using theme::At;

constexpr float kFrameTop = 78;

void BuildBackground(Node& root, const std::string& folder) {
    theme::Picture(root.Stretch(), "Backdrop", folder + "/backdrop", At::Fill(kGlass));
}

// The wall again, before the shaft through which the items fall in.
void BuildHood(Node& root) {
    Node& hood = root.AddChild("Hood").SetAnchors(anchor::kTopLeft, anchor::kTopRight).SetPivot(anchor::kTop);
    hood.SetHeight(kGlass.top).Add<engine::Clip>();
    theme::Screen(hood, "Wall", kCabinetOrder).Add<Image>("Ui/wall").mode = Image::Mode::Cover;
}

// Lights that chase down both posts.
void BuildBulbs(Node& root, const Sprite& bulb) {
    constexpr int kRows = 12;
    constexpr int kLitEvery = 3;
    constexpr float kChaseSeconds = 1.2f;
    Node& posts = theme::Group(root, "Bulbs", At::Fill({23, 190, 23, 326}));
    std::vector<Image*> bulbs;
    for (int i = 0; i < 2 * kRows; ++i) {
        const int row = i / 2;
        const Vec2 place(i % 2, 1 - static_cast<float>(row) / (kRows - 1));
        bulbs.push_back(&theme::Picture(posts, "Bulb", bulb, {.anchor = place}));
    }
    const auto chase = [bulbs](float t) {
        const int lit = static_cast<int>(t * kLitEvery);
        for (int i = 0; i < std::ssize(bulbs); ++i) bulbs[i]->color.a = i / 2 % kLitEvery == lit ? 1 : 0.6f;
    };
    posts.Add<Animator>().AddState({.name = "Chase", .length = kChaseSeconds, .loop = true, .pose = chase});
}

void BuildCabinet(Node& root, const std::string& folder, const std::string& titleKey) {
    BuildHood(root.Stretch());
    theme::Picture(root, "Glare", "Items/glass", At::Fill(kGlass)).mode = Image::Mode::Stretch;
    theme::Picture(root, "Frame", folder + "/frame", At::Fill({.top = kFrameTop}));
    BuildBulbs(root, folder + "/bulb");
    theme::Picture(root, "Deck", folder + "/deck", At::Bottom(229));
    Node& marquee = theme::Picture(root, "Marquee", folder + "/marquee", At::Top(116)).GetNode();
    Label& title = theme::Text(marquee, "Title", titleKey, {{0, 4}, {250, 56}}, theme::Font::Title, 36);
    title.color = theme::kLemon;
    title.style.wrap = false;
}

}  // namespace

void RegisterCabinetTemplates() {
    for (int world = 1; world <= kWorldCount; ++world) {
        const std::string folder = fmt::format("Machine_{:04}", world);
        const std::string titleKey = world == 1 ? "game_title" : folder + "_name";
        engine::RegisterTemplate(folder + "/Background", [=](Node& root) { BuildBackground(root, folder); });
        engine::RegisterTemplate(folder + "/ClawMachine", [=](Node& root) { BuildCabinet(root, folder, titleKey); });
    }
}
