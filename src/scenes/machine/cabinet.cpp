/*
 * Registers two templates for each world: the background seen through the glass, and the machine's
 * front. A world's number gives the folder of its art and the key of its title, so all worlds
 * share the same builders, and only the candy world adds drifting stars and coloured bulbs. Nodes
 * are created when a template is built, not when it is registered. Within a builder the order of
 * the pictures is their depth, from back to front.
 */
#include "scenes/machine/cabinet.h"

#include "scenes/machine/machine_layout.h"
#include "scenes/theme/theme.h"
#include "ui/effects/offset_animations.h"
#include "ui/effects/palette_to_image_behaviour.h"

namespace {

using namespace machine_layout;
using theme::At;

constexpr float kFrameTop = 78;
constexpr int kCandyWorld = 1;

// Stars drift through the candy sky: the far ones steadily, the near ones wandering.
void BuildDrift(Node& root, const std::string& folder) {
    // Both layers are tiled, so the picture repeats as its offset moves and no edge comes into
    // view.
    Image& far = theme::Picture(root, "DriftFar", folder + "/drift_far", At::Fill(kGlass));
    far.mode = Image::Mode::Tile;
    far.GetNode().Add<RawImageOffsetAnimation>().offsetSpeed = {0.05f, 0.02f};
    Image& near = theme::Picture(root, "DriftNear", folder + "/drift_near", At::Fill(kGlass));
    near.mode = Image::Mode::Tile;
    auto& wander = near.GetNode().Add<MaterialOffsetAnimation>();
    // The animation works on the image it is given, which here is the one on its own node.
    wander.mat = near;
    wander.moveRandom = true;
    wander.speed = 0.06f;
    wander.randomChange = 1.5f;
}

// The drift is added after the backdrop, so that the stars lie in front of it; both fill the glass
// and nothing beyond.
void BuildBackground(Node& root, const std::string& folder, int world) {
    theme::Picture(root.Stretch(), "Backdrop", folder + "/backdrop", At::Fill(kGlass));
    if (world == kCandyWorld) BuildDrift(root, folder);
}

// The wall again, before the shaft through which the items fall in.
void BuildHood(Node& root) {
    // Pinned to the top edge at full width and as high as the margin above the glass, so the clip
    // cuts the wall off just where the glass begins.
    Node& hood = root.AddChild("Hood").SetAnchors(anchor::kTopLeft, anchor::kTopRight).SetPivot(anchor::kTop);
    hood.SetHeight(kGlass.top).Add<engine::Clip>();
    theme::Screen(hood, "Wall", kCabinetOrder).Add<Image>("Ui/wall").mode = Image::Mode::Cover;
}

// Lights that chase down both posts. The candy world lights each in a colour of its own, new every visit.
void BuildBulbs(Node& root, const Sprite& bulb, int world) {
    constexpr int kRows = 12;
    constexpr int kLitEvery = 3;
    constexpr float kChaseSeconds = 1.2f;
    Node& posts = theme::Group(root, "Bulbs", At::Fill({23, 190, 23, 326}));
    std::vector<Image*> bulbs;
    for (int i = 0; i < 2 * kRows; ++i) {
        const int row = i / 2;
        // Bulbs come in pairs, left post then right, from the top row down. Bulb 5 is in row 2 on
        // the right post, at an anchor of x = 1 and y = 1 - 2/11, about 0.82.
        const Vec2 place(i % 2, 1 - static_cast<float>(row) / (kRows - 1));
        bulbs.push_back(&theme::Picture(posts, "Bulb", bulb, {.anchor = place}));
    }
    if (world == kCandyWorld) {
        auto& colours = posts.Add<PaletteToImageBehaviour>();
        // No pink: a pink bulb is lost on the pink posts.
        colours.palette = {Color::Hex(0xfff6b0), Color::Hex(0xffd3a1), Color::Hex(0xa6f0e2), Color::Hex(0xb5dcff),
                           Color::Hex(0xd9c4ff)};
        colours.howToBehave = PaletteBehaviourType::ONE_RANDOM_COLOR_TO_EACH;
        // Each bulb is listed by itself, so each can draw a colour of its own.
        for (Image* image : bulbs) colours.whereToFindImagesToTint.emplace_back(image->GetNode());
    }
    // Every third row is lit, and the lit rows move down by one each 0.4 seconds: at t = 0.5 `lit`
    // is 1, so rows 1, 4, 7 and 10 shine. The list is copied into the pose, since the local one is
    // gone once this function returns. Only the alpha is written, which leaves the palette's
    // colours alone.
    const auto chase = [bulbs](float t) {
        const int lit = static_cast<int>(t * kLitEvery);
        for (int i = 0; i < std::ssize(bulbs); ++i) bulbs[i]->color.a = i / 2 % kLitEvery == lit ? 1 : 0.6f;
    };
    posts.Add<Animator>().AddState({.name = "Chase", .length = kChaseSeconds, .loop = true, .pose = chase});
}

// The hood and glare come first and the marquee last, so the frame covers the glass's edges, the
// bulbs sit on the frame, and the deck and marquee lie over both.
void BuildCabinet(Node& root, const std::string& folder, const std::string& titleKey, int world) {
    BuildHood(root.Stretch());
    theme::Picture(root, "Glare", "Items/glass", At::Fill(kGlass)).mode = Image::Mode::Stretch;
    theme::Picture(root, "Frame", folder + "/frame", At::Fill({.top = kFrameTop}));
    BuildBulbs(root, folder + "/bulb", world);
    theme::Picture(root, "Deck", folder + "/deck", At::Bottom(229));
    Node& marquee = theme::Picture(root, "Marquee", folder + "/marquee", At::Top(116)).GetNode();
    Label& title = theme::Text(marquee, "Title", titleKey, {{0, 4}, {250, 56}}, theme::Font::Title, 36);
    title.color = theme::kLemon;
    // Keeps a long name on one line, since the marquee has room for no second one.
    title.style.wrap = false;
}

}  // namespace

void RegisterCabinetTemplates() {
    for (int world = 1; world <= kWorldCount; ++world) {
        const std::string folder = fmt::format("Machine_{:04}", world);
        // World 1 carries the name of the game; the others have a key made from their folder, such
        // as "Machine_0002_name".
        const std::string titleKey = world == 1 ? "game_title" : folder + "_name";
        // Captures by value, because the template is built long after this loop's strings are
        // gone.
        engine::RegisterTemplate(folder + "/Background", [=](Node& root) { BuildBackground(root, folder, world); });
        engine::RegisterTemplate(folder + "/ClawMachine",
                                 [=](Node& root) { BuildCabinet(root, folder, titleKey, world); });
    }
}
