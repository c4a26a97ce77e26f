/*
 * Builds sheets in steps that other sheets can use too: OpenSheet puts a panel on a shade, the
 * caller fills it, and AddSheetButtons gives it the buttons that close it. The shade is the sheet,
 * and the panel's parent; AddSheetButtons finds it that way, so it needs a panel made by
 * OpenSheet. ShowDialogSheet goes through all the steps, stacking its parts from the top down and
 * setting the panel's height last.
 */
#include "scenes/device/dialog_sheet.h"

#include "engine/core/strings.h"
#include "scenes/theme/theme.h"
#include "services/startup/back_key_guard.h"

using theme::At;

namespace {

constexpr float kWidth = 470, kTextWidth = 400, kTopRim = 32, kGap = 14;

// Puts a text `down` from the panel's top, and answers the height that it took.
float AddParagraph(Node& panel, std::string name, const std::string& text, float down, theme::Font font) {
    constexpr float kTallest = 520;
    // A missing title or message takes no room, not even the gap.
    if (text.empty()) return 0;
    Label& label = theme::Text(panel, std::move(name), theme::Plain(text), At::Top(down), font);
    label.style.markup = false;
    const float height = std::min(label.PreferredSize(kTextWidth).y + 4, kTallest);
    // A node is placed by its centre, hence the half height: a text 40 tall at `down` = 32 gets y
    // = -52.
    label.GetNode().SetSize({kTextWidth, height}).SetY(-down - height / 2);
    return height + kGap;
}

}  // namespace

Node& OpenSheet(Node& sheets, const std::string& name, Vec2 size) {
    Node& sheet = theme::Shade(sheets, name, 0.6f);
    sheet.Add<CoversTheGame>();
    Node& panel = theme::Panel(sheet, "Panel", {.size = size}).SetScale(0.85f);
    tween::Scale(panel, 1, 0.2f).SetEase(Ease::OutBack);
    return panel;
}

void AddSheetButtons(Node& panel, const std::vector<platform::DialogButton>& buttons, BackKey back) {
    constexpr float kRowWidth = 410, kSpacing = 10, kWidest = 220;
    const Ref<Node> sheet = panel.Parent();
    Node& row = theme::Row(panel, "Buttons", At::Bottom(70, {kRowWidth, 68}), kSpacing);
    for (const platform::DialogButton& button : buttons) {
        // With n buttons there are n - 1 gaps, so one gap is added to the row before it is
        // divided. Two buttons get 420 / 2 - 10 = 200 each and three get 130, while a lone one
        // would get 410 and is held at 220.
        const float width = std::min((kRowWidth + kSpacing) / buttons.size() - kSpacing, kWidest);
        // The action is copied, because the list of buttons need not exist any more when one is
        // tapped.
        const auto press = [sheet, action = button.action] {
            // The sheet goes before the action runs, so an action that opens another sheet does
            // not find this one still showing.
            sheet->SetActive(false).Destroy();
            if (action) action();
        };
        // The row has no children yet when the first button is made, which turns that one green
        // and the others blue.
        theme::PillButton(row, engine::Replace(button.label, " ", ""), theme::Plain(button.label), At::Sized(width, 68),
                          row.ChildCount() == 0 ? theme::Hue::Green : theme::Hue::Blue)
            .OnClick(*sheet, press);
        // Compares addresses, which works because `button` is a reference into `buttons`; a copy
        // would never match. The back key then does exactly what a tap does, closing included.
        if (back == BackKey::PressesLastButton && &button == &buttons.back())
            sheet->Get<CoversTheGame>()->onBack = press;
    }
}

void ShowDialogSheet(Node& sheets, const std::string& name, const platform::Dialog& dialog, const Sprite& picture,
                     BackKey back) {
    constexpr float kPictureSide = 96;
    // The height is not known yet, and is set once everything has been stacked.
    Node& panel = OpenSheet(sheets, name, {kWidth, 0});
    float down = kTopRim;
    if (picture) {
        theme::Picture(panel, "Picture", picture, At::Top(down + kPictureSide / 2, Vec2(kPictureSide)));
        down += kPictureSide + kGap;
    }
    down += AddParagraph(panel, "Title", dialog.title, down, theme::Font::Heading);
    down += AddParagraph(panel, "Message", dialog.message, down, theme::Font::Body);
    // With no picture, a title 40 tall and a message 60 tall, `down` is 32 + 54 + 74 = 160 and the
    // panel becomes 276 tall.
    panel.SetHeight(down + kSheetButtonsHeight);
    // The buttons are what closes the sheet, so an empty list is replaced by an "Ok" without an
    // action.
    AddSheetButtons(panel, dialog.buttons.empty() ? std::vector<platform::DialogButton>{{"Ok"}} : dialog.buttons, back);
}
