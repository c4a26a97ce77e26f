/*
 * Builds the looks of a page button and connects its click to PageButtonController.
 * DressPageButton works on a controller that already sits on a node, while PageButtonTemplate adds
 * a plain controller first and then dresses it.
 */
#include "scenes/collection/page_button.h"

#include "scenes/theme/theme.h"

using theme::At;

void DressPageButton(PageButtonController& page) {
    constexpr Vec2 kSize{56, 56};
    // The page number and both icons share this spot, so the icons start hidden and one should
    // replace the number rather than join it.
    const At onTop{{0, 3}, {44, 40}};
    Node& node = page.GetNode().SetSize(kSize);
    Button& button = node.Add<Button>();
    button.onClick.Subscribe(page, &PageButtonController::OnTap);
    page.pageButton = button;

    Node& face = theme::Group(node, "Face");
    button.face = face;
    page.unselected = theme::Picture(face, "Unselected", theme::ButtonSprite(theme::Hue::Violet), At::Fill()).GetNode();
    page.selected = theme::Picture(face, "Selected", theme::ButtonSprite(theme::Hue::Gold), At::Fill()).GetNode();
    page.pageText = theme::Text(face, "Number", {}, onTop, theme::Font::Outlined, 26);
    page.checklistIcon = theme::Picture(face, "Checklist", "Icons/tasks", onTop).GetNode().SetActive(false);
    page.storeButton = theme::Picture(face, "Store", "Icons/store", onTop).GetNode().SetActive(false);
    page.checklistPageText = theme::Text(face, "ChecklistNumber", {}, {{16, -12}, {24, 24}}, theme::Font::Outlined, 18);
    page.NewContent = theme::Badge(node);
    // These two calls set the starting look and come last, once the parts they may touch have been
    // assigned.
    page.SetShowChecklistPageNum(false);
    page.SetSelected(false);
}

Template PageButtonTemplate() {
    return {"Page", [](Node& node) { DressPageButton(node.Add<PageButtonController>()); }};
}
