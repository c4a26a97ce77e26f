/*
 * Sets up cross promotion: a manager that stays outside the scenes, the templates of the pictures
 * it shows, and a panel for trying out the placements. CreateCrossPromo builds the manager, which
 * receives two anchor nodes and a template for each format. Item makes these templates from a
 * name, a picture size and a backdrop, and AddMotions gives each frame its entrances and exit. The
 * panel is only registered, and is built when its template is used.
 */
#include "scenes/cross_promo/cross_promo_templates.h"

#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "platform/device_facts.h"
#include "scenes/theme/theme.h"
#include "services/cross_promo/cross_promo_example.h"
#include "services/cross_promo/cross_promo_scaler.h"

namespace {

using namespace BrasswickCrossPromo;
using theme::At;

void AddMotions(Node& frame) {
    constexpr float kSeconds = 0.35f, kDrop = 700;
    // Each state sets both height and scale, so nothing is left over from the one before. The
    // states copy this small function, which itself refers to the frame that carries the animator.
    const auto place = [&frame](float y, float scale) { frame.SetY(y).SetScale(scale); };
    Animator& animator = frame.Add<Animator>();
    animator.AddState({"Rest", 0, false, [=](float) { place(0, 1); }})
        .AddState({"Top", kSeconds, false, [=](float t) { place(kDrop * (1 - Eased(Ease::OutCubic, t)), 1); }})
        .AddState({"Pop", kSeconds, false, [=](float t) { place(0, Eased(Ease::OutBack, t)); }})
        .AddState({"Exit", kSeconds, false, [=](float t) { place(0, 1 - Eased(Ease::InBack, t)); }});
    // A motion starts through a parameter of its own name. No transition leads to Rest, and after
    // Exit the frame stays at scale 0 until another motion plays.
    for (const char* name : {"Top", "Pop", "Exit"}) animator.AddTransition({.to = name, .parameter = name});
}

void AddBackdrop(Node& root) {
    theme::Shade(root.Stretch(), "Overlay", 0.92f);
    Node& rays = theme::Rays(root, At::Sized(900, 900), theme::kLemon.WithAlpha(0.15f)).GetNode();
    rays.Add<CrossPromoScaler>().originalSize = {engine::screen::kMinHeight, engine::screen::kWidth};
}

enum class Backdrop { None, Dimmed };

// A picture of that size in a frame, with a close button on its corner.
Template Item(std::string name, Vec2 picture, Backdrop backdrop) {
    // The values are captured by copy because this builder runs later, when an item is made from
    // the template.
    return {std::move(name), [=](Node& root) {
                constexpr Margins kRim{12, 12, 12, 18};
                auto& item = root.SetActive(false).Add<CrossPromoItem>();
                // The backdrop goes in before the frame so that it lies behind it.
                if (backdrop == Backdrop::Dimmed) AddBackdrop(root);
                // The rim adds 24 to the width and 30 to the height, so a picture of 444 by 370
                // gets a frame of 468 by 400. The button below is inset by the same rim and so has
                // exactly the picture's size.
                const Vec2 size = picture + Vec2(kRim.left + kRim.right, kRim.top + kRim.bottom);
                Node& frame = theme::Card(root, "Frame", {.size = size});
                AddMotions(frame);

                const auto ad =
                    theme::BareButton(frame, "GoToGame", At::Fill(kRim)).OnClick(item, &CrossPromoItem::GoToGame);
                item.promoImage = ad.face.Add<Image>();
                theme::RoundButton(frame, "Close", "Icons/close", {{-12, -6}, {50, 50}, anchor::kTopRight},
                                   theme::Hue::Red)
                    .OnClick(item, [&item] { item.HideItem(); });
            }};
}

void BuildManager(Node& root) {
    root.Add<Canvas>(theme::order::kOverPopups);
    auto& manager = root.Add<CrossPromoManager>();
    manager.bannerPositionTransform = theme::Group(root, "BannerPosition", At::Top(120));
    manager.iconPositionTransform = theme::Group(root, "IconPosition", {{84, 340}, {}, anchor::kBottomLeft});
    manager.largeBannerPrefab = Item("PromoBanner", {464, 145}, Backdrop::None);
    manager.iconPrefab = Item("PromoIcon", {104, 104}, Backdrop::None);
    manager.rectanglePrefab = Item("PromoRectangle", {420, 420}, Backdrop::None);
    manager.popupPrefab = Item("PromoPopup", {444, 370}, Backdrop::Dimmed);
    // The two full-screen templates share a name and a width and differ only in height, 640 or
    // 360.
    manager.fullscreenPrefabPortrait = Item("PromoFullscreen", {480, 640}, Backdrop::Dimmed);
    manager.fullscreenPrefabLandscape = Item("PromoFullscreen", {480, 360}, Backdrop::Dimmed);
}

void BuildExample(Node& root) {
    root.Add<Canvas>(theme::order::kPopups);
    auto& example = root.Add<CrossPromoExample>();
    Node& panel = theme::PopupPanel(root, {.title = theme::Plain("Promotions"), .size = {480, 470}});
    // Closing destroys the whole panel instead of hiding it, so it has to be made again from its
    // template.
    theme::CloseOf(panel).onClick.Subscribe(root, &Node::Destroy);

    constexpr Vec2 kButton{204, 64};
    // Two columns of 204 take 408 of the 432 between the side margins. Nine buttons make five
    // rows, 320 of the 370 available.
    Node& grid = theme::Grid(panel, "Placements", At::Fill({24, 70, 24, 30}), 2, kButton);
    const auto add = [&](const char* name, auto action) {
        theme::PillButton(grid, name, theme::Plain(name), {.size = kButton}, theme::Hue::Blue).OnClick(example, action);
    };
    add("Banner", &CrossPromoExample::ShowBanner);
    add("Sliding banner", &CrossPromoExample::ShowBannerAnimated);
    add("Icon", &CrossPromoExample::ShowIcon);
    add("Popping icon", &CrossPromoExample::ShowIconAnimated);
    // ShowRectangle takes a flag, so a lambda supplies it; the other actions are passed as plain
    // member functions.
    add("Square", [&example] { example.ShowRectangle(false); });
    add("Popping square", [&example] { example.ShowRectangle(true); });
    add("Popup", &CrossPromoExample::ShowPopup);
    add("Popping popup", &CrossPromoExample::ShowPopupAnimated);
    add("Full screen", &CrossPromoExample::ShowFullscreen);
}

}  // namespace

void CreateCrossPromo() {
    engine::scenes::PersistentTop().BuildChild("CrossPromo", BuildManager);
}

void RegisterCrossPromoResources() {
    // The app's own id is stored under the path that CrossPromoID names, so this must run before
    // anything loads that resource.
    engine::resources::Register(CrossPromoID::kPath, CrossPromoID{.googleId = platform::Facts().appId});
    engine::RegisterTemplate("CrossPromo/Example", BuildExample);
}
