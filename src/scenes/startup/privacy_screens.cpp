/*
 * Builds the privacy notice and the age gate, whose sentences come from kPrivacyTexts, each label
 * carrying its translations in a LocalizationString. Both use QuestionPanel, which leaves out the
 * close button and adds a short spring. The notice hands GDPRPopUp a portrait and a landscape
 * view, while the age gate hands AgeGateNumpad its display and keys.
 */
#include "scenes/startup/privacy_screens.h"

#include "scenes/startup/privacy_texts.h"
#include "scenes/theme/theme.h"
#include "services/localization/localization_string.h"
#include "services/privacy/age_gate_numpad.h"
#include "services/privacy/gdpr_pop_up.h"
#include "ui/links/minor_gate.h"
#include "ui/util/util.h"

namespace {

using theme::At;
using theme::Hue;

// `text` selects one column of the table: with &PrivacyTexts::accept the label gets one pair of
// language and accept text for each row, in the table's order.
void Translate(Label& label, const char* PrivacyTexts::*text) {
    auto& translations = label.GetNode().Add<LocalizationString>();
    for (const PrivacyTexts& texts : kPrivacyTexts) translations.mydata.push_back({texts.language, texts.*text});
}

Node& QuestionPanel(Node& parent, Vec2 size, const char* PrivacyTexts::*title) {
    Node& panel = theme::PopupPanel(parent, {.size = size, .close = theme::PopupLook::Close::None});
    Translate(theme::TitleOf(panel), title);
    const Curve spring{{0, 0.7f}, {1, 1, Ease::OutBack}};
    // Grows the panel from 0.7 to full size in a quarter of a second. The curve is a local, so the
    // lambda has to hold a copy of it.
    panel.Add<Animator>().AddState({"Spring", 0.25f, false, [&panel, spring](float t) { panel.SetScale(spring(t)); }});
    return panel;
}

Node& BuildNoticeView(GDPRPopUp& notice, std::string name, bool withHeroine) {
    // The picture's height moves everything below it. With the heroine the panel is 620 high and
    // the notice sits at 322; without her it is 450 and 152. The buttons are placed from the
    // bottom and need no shift.
    const float pictureHeight = withHeroine ? 170 : 0;
    Node& view = theme::Group(notice.GetNode(), std::move(name)).SetActive(false);
    Node& panel = QuestionPanel(view, {470, 450 + pictureHeight}, &PrivacyTexts::title);
    if (withHeroine) {
        theme::Bob(theme::Picture(panel, "Heroine", "Heroine/pose_idle", At::Top(148, {187, 170})).GetNode(), 4);
        theme::Picture(panel, "Shield", "Icons/shield", At::Top(190, {72, 72}, 92));
    }
    Translate(theme::Text(panel, "Notice", {}, At::Top(152 + pictureHeight, {404, 170})), &PrivacyTexts::notice);

    // The buttons are made without words, and Translate fills them in through the label of the
    // returned handle.
    const auto policy =
        theme::PillButton(panel, "PrivacyPolicy", {}, At::Bottom(164, {320, 54}), Hue::Blue).OnClick(notice, [] {
            OpenLinkThroughMinorGate(Util::GetPrivacyPolicyUrl());
        });
    Translate(*policy.label, &PrivacyTexts::policy);
    const auto accept =
        theme::PillButton(panel, "Accept", {}, At::Bottom(82, {320, 76})).OnClick(notice, &GDPRPopUp::AcceptAndKill);
    Translate(*accept.label, &PrivacyTexts::accept);
    return view;
}

}  // namespace

void BuildPrivacyNotice(Node& root) {
    // The root's own active state is left alone and only the two views start inactive. The age
    // gate deactivates its root instead.
    auto& notice = root.Stretch().Add<GDPRPopUp>();
    notice.GDPRChildPortrait = BuildNoticeView(notice, "Portrait", true);
    notice.GDPRChildLandscape = BuildNoticeView(notice, "Landscape", false);
}

void BuildAgeGate(Node& root) {
    constexpr Vec2 kKey{112, 84};

    auto& gate = root.Stretch().SetActive(false).Add<AgeGateNumpad>();
    Node& panel = QuestionPanel(root, {460, 620}, &PrivacyTexts::askAge);
    Node& well = theme::Well(panel, "Display", At::Top(124, {200, 92}));
    gate.ageText = theme::Text(well, "Age", {}, At::Fill(Margins::All(8)), theme::Font::Heading, 54);

    // The size fits twelve keys exactly: three columns of 112 with two gaps of 12 make 360, and
    // four rows of 84 with three gaps make 372.
    Node& keys = theme::Grid(panel, "Keys", At::Top(384, {360, 372}), 3, kKey, {12, 12});
    const auto addDigit = [&](int digit) {
        const std::string text = std::to_string(digit);
        gate.numPadButtons.emplace_back(
            theme::PillButton(keys, "Key" + text, theme::Plain(text), {.size = kKey}, Hue::Blue).button);
    };
    // The order of these calls sets both the cell and the index in numPadButtons. Digits 1 to 9
    // take indices 0 to 8, "Erase" fills a cell but no index, and 0 lands at index 9.
    for (int digit = 1; digit <= 9; ++digit) addDigit(digit);
    gate.backButton = theme::IconButton(keys, "Erase", "Icons/back", {.size = kKey}, Hue::Pink).button;
    addDigit(0);
    gate.okButton = theme::PillButton(keys, "Ok", theme::Plain("OK"), {.size = kKey}).button;
}
