/*
 * Surveys what is on the screen by walking touch targets and labels in draw order and converting
 * their bounds to surface pixels. It also matches slash-separated node paths against shorter
 * patterns, which lets a control be named without its full path.
 */
#include "drive/screen_survey.h"

#include "engine/input/pointers.h"
#include "engine/render/screen.h"
#include "ui/popups/popup_manager.h"

namespace drive {
namespace {

std::string_view TakeLastName(std::string_view& path) {
    const std::size_t slash = path.rfind('/');
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name
    // and nothing remains. "A/B" gives "B" and leaves "A".
    const std::string_view name = path.substr(slash + 1);
    path = path.substr(0, slash == std::string_view::npos ? 0 : slash);
    return name;
}

}  // namespace

std::vector<Control> Controls() {
    const auto targets = engine::InDrawOrder<TouchTarget>();
    std::vector<Control> controls;
    for (const auto& [target, placement] : targets) {
        const Rect rect = placement.toScreen.Bounds(placement.rect.Grown(target->padding));
        // A control whose centre is covered by another target is left out, while a disabled one
        // stays and is marked so. The test uses screen coordinates, so the conversion to pixels
        // comes after it.
        if (!target->IsControl() || engine::pointers::HitTest(rect.Centre(), targets).Get() != target) continue;
        controls.push_back(
            {target->GetNode().Path(), engine::screen::ToSurface().Bounds(rect), target->IsInteractable()});
    }
    return controls;
}

std::vector<ShownText> Texts() {
    std::vector<ShownText> texts;
    for (const auto& [label, placement] : engine::InDrawOrder<Label>()) {
        const Rect rect = placement.toScreen.Bounds(placement.rect);
        // Drops labels that are empty, fully transparent or wholly clipped away. Unlike Controls,
        // it makes no hit test, so text behind something else is still listed.
        if (label->Text().empty() || placement.alpha * label->color.a <= 0 || rect.Overlap(placement.clip).IsEmpty())
            continue;
        // Divides out the real width to make sizes comparable across resolutions. With kWidth at
        // 540, a size of 20 at scale 2 on a surface 1080 wide gives 20 * 2 * 540 / 1080 = 20.
        const float size =
            label->ShownSize() * placement.toScreen.Scale().y * engine::screen::kWidth / engine::screen::Pixels().x;
        const Rect letters = placement.toScreen.Bounds(label->ShownRect(placement.rect));
        // Filled by position, so the order must follow the fields of ShownText; the two adjacent
        // bools would swap without a compile error.
        texts.push_back({label->GetNode().Path(), label->ShownText(), engine::screen::ToSurface().Bounds(rect),
                         label->Overflows(), label->MissesGlyphs(), label->ShownLines(), size,
                         engine::screen::ToSurface().Bounds(letters)});
    }
    return texts;
}

std::vector<std::string> OpenPopups() {
    std::vector<std::string> names;
    for (const auto popup : PopupManager::Instance()->OpenPopups()) names.push_back(popup->GetNode().Name());
    return names;
}

std::string ActiveScene() {
    const auto scene = engine::scenes::Active();
    return scene ? scene->Name() : "";
}

Vec2 PixelOfWorld(Vec2 world) {
    return engine::screen::ToSurface().Point(engine::Camera::WorldToScreen(world));
}

bool PathMatches(std::string_view path, std::string_view pattern) {
    if (TakeLastName(path) != TakeLastName(pattern)) return false;
    while (!pattern.empty()) {
        // Works from the right and skips path names until the wanted one turns up.
        // "Canvas/Shop/Row/Buy" matches "Shop/Buy" by skipping Row, but not "Row/Shop/Buy", as Row
        // is used up before Shop is found. Taking the nearest match is enough, since it leaves the
        // most path for the names still to come.
        const std::string_view wanted = TakeLastName(pattern);
        do {
            if (path.empty()) return false;
        } while (TakeLastName(path) != wanted);
    }
    return true;
}

}  // namespace drive
