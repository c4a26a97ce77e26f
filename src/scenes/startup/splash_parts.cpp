/*
 * Supplies the pieces from which the start-up scenes are put together. Each function adds nodes
 * under the given parent at a fixed place and, Spinner aside, returns the part that the caller
 * goes on to wire or drive.
 */
#include "scenes/startup/splash_parts.h"

#include "services/startup/back_key_guard.h"
#include "services/startup/localized_title.h"
#include "services/startup/version_to_text.h"

namespace splash {

using theme::At;

Image& Backdrop(Node& parent, std::string name, Sprite picture) {
    Image& image = theme::Picture(parent, std::move(name), std::move(picture), At::Fill());
    image.mode = Image::Mode::Cover;
    return image;
}

Node& Cover(Node& parent, std::string name) {
    Node& cover = theme::Screen(parent, std::move(name), theme::order::kSplash);
    // TouchTarget takes the touches, and CoversTheGame belongs to the back key guard. The launch
    // scene adds only the latter to its own layer.
    cover.Add<TouchTarget>();
    cover.Add<CoversTheGame>();
    return cover;
}

Image& StudioLogo(Node& parent) {
    return theme::Picture(parent, "StudioLogo", "Title/studio_logo", {{0, 30}});
}

Node& Title(Node& parent) {
    Node& title = theme::Group(parent, "Title");
    Backdrop(title, "Picture", "Title/picture");
    theme::Sparkles(title, {{0, 330}, {500, 200}});

    Image& logo = theme::Picture(title, "Logo", "Title/logo", {{0, 330}});
    theme::Bob(logo.GetNode(), 5, 3);
    auto& localized = logo.GetNode().Add<LocalizedTitle>();
    localized.picture = logo;
    localized.Tittles = {logo.sprite};  // One logo serves every language.

    // The label is 212 wide and centred 116 from the right, so its right-aligned text ends 10
    // short of the edge.
    const At corner{{-116, -20}, {212, 26}, anchor::kTopRight};
    theme::AlignRight(theme::Text(title, "Version", {}, corner, theme::Font::Outlined, 16))
        .GetNode()
        .Add<VersionToText>();
    return title;
}

void Spinner(Node& parent) {
    theme::Spin(theme::Picture(parent, "Spinner", "Ui/spinner").GetNode(), 1);
}

Image& LoadingBar(Node& parent) {
    // The result is the fill and not the whole bar; a caller that needs the bar's background takes
    // the fill's parent.
    Image& fill = theme::ProgressBar(parent, "Progress", {{0, -388}, {360, 24}}, "Ui/bar_fill_gold");
    fill.fillAmount = 0;
    return fill;
}

Label& LoadingText(Node& parent, const theme::Words& words) {
    return theme::Text(parent, "LoadingText", words, {{0, -348}, {480, 44}}, theme::Font::Outlined, 28);
}

}  // namespace splash
