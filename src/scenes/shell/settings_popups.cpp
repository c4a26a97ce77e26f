/*
 * Builds two popups of the same size, the settings and the list of languages. BuildSettings makes
 * the popup and a column in it, and the functions it calls add their rows to that column, so the
 * order of the calls is the order on the panel. They lay out nodes and hand them to controllers,
 * PopupSettings above all, by filling public fields; what a tap or a switch does is left to those
 * controllers. Texts given as {} start empty and get their words from a controller or from
 * BindPhrase.
 */
#include "scenes/shell/settings_popups.h"

#include "foundation/cloud/cloud_sign_in_toggle.h"
#include "scenes/shell/phrases.h"
#include "scenes/theme/theme.h"
#include "services/privacy/privacy_settings.h"
#include "ui/adaptation/store_adapters.h"
#include "ui/cloud/achievements_controller.h"
#include "ui/cloud/google_play_controller.h"
#include "ui/effects/activation_behaviours.h"
#include "ui/hud/popup_buttons.h"
#include "ui/links/open_url_behaviour.h"
#include "ui/settings/custom_image_effect.h"
#include "ui/settings/popup_languages_controller.h"
#include "ui/settings/popup_settings.h"
#include "ui/settings/set_quality_settings.h"

namespace {

using engine::ColorMatrix;
using theme::At;
using theme::Font;
using theme::Hue;

constexpr Vec2 kPanelSize{500, 808};  // The list of languages covers the settings exactly.
constexpr float kWidth = 444;         // Of all that the settings panel holds.
constexpr float kRowHeight = 54;
constexpr float kButtonHeight = 56;
constexpr float kGap = 8;
// (444 - 8) / 2 = 218, so that two halves and the gap between them fill a row.
const At kHalfButton = At::Sized((kWidth - kGap) / 2, kButtonHeight);
const At kWideButton = At::Sized(kWidth, kButtonHeight);

// The place in this list is the filter's number: the buttons and their frames are built in the
// same order, and CustomImageEffect gets the same list. A new filter at the end leaves the other
// numbers as they are. Each matrix holds three rows of weights for red, green and blue. Vivid's
// rows each add up to 1, so greys stay unchanged: 1.35 - 0.29 - 0.06 = 1.
const std::vector<std::optional<ColorMatrix>> kFilters{
    std::nullopt,
    ColorMatrix{1.35f, -0.29f, -0.06f, -0.15f, 1.21f, -0.06f, -0.15f, -0.29f, 1.44f},  // Vivid.
    ColorMatrix{0.39f, 0.69f, 0.12f, 0.32f, 0.60f, 0.11f, 0.24f, 0.46f, 0.09f},        // Sepia.
    ColorMatrix{0.30f, 0.59f, 0.11f, 0.30f, 0.59f, 0.11f, 0.30f, 0.59f, 0.11f},        // Black and white.
    ColorMatrix{0, 0, 1, 0, 1, 0, 1, 0, 0},                                            // Red and blue change places.
    ColorMatrix{0, 1, 0, 0, 0, 1, 1, 0, 0},                                            // Every hue moves on by a third.
};

Color Filtered(Color color, const std::optional<ColorMatrix>& filter) {
    if (!filter) return color;
    const auto channel = [&](int row) {
        // `row` is the index of a row's first weight: 0, 3 or 6. The sum can leave the range from
        // 0 to 1, hence the clamp: white through Sepia gives 1.2, 1.03 and 0.79, which become 1, 1
        // and 0.79.
        return engine::Clamp01((*filter)[row] * color.r + (*filter)[row + 1] * color.g + (*filter)[row + 2] * color.b);
    };
    return {channel(0), channel(3), channel(6)};
}

// An icon and a title on the left, with `controlWidth` left free on the right.
Node& TitledRow(Node& list, const std::string& name, Sprite icon, const theme::Words& title, float controlWidth) {
    Node& row = theme::Group(list, name + "Row", At::Sized(kWidth - 24, kRowHeight));
    theme::Picture(row, "Icon", std::move(icon), {{24, 0}, {40, 40}, anchor::kLeft});
    theme::AlignLeft(theme::Text(row, "Title", title, At::Fill({56, 2, controlWidth + kGap, 2}), Font::Body, 22));
    return row;
}

constexpr float kSwitchX = -46;  // From the row's right end.

Toggle& SwitchRow(Node& list, const std::string& name, Sprite icon, const theme::Words& title,
                  float controlWidth = 90) {
    return theme::Switch(TitledRow(list, name, std::move(icon), title, controlWidth), name,
                         {{kSwitchX, 0}, {}, anchor::kRight});
}

// A word beside a switch, as the quality shows its level: what "Off" means is then plain in every language.
const At kBesideSwitch{{-102, 0}, {108, 40}};  // From the switch's centre.
// A word beside the switch reaches 46 + 102 + 54 = 202 from the row's right end; this and kGap
// make 208, which keeps the title clear of it.
constexpr float kWithWordWidth = 200;

Ref<ToggleTextAnimator> OnOffWords(Toggle& toggle, const std::string& key) {
    // Relies on the toggle being a direct child of its row, as SwitchRow makes it.
    Node& row = *toggle.GetNode().Parent();
    // The words belong to the row and not to the switch, so the two offsets add up: -46 - 102 =
    // -148 from the row's right end.
    const At beside{{kSwitchX + kBesideSwitch.position.x, 0}, kBesideSwitch.size, anchor::kRight};
    auto& words = row.Add<ToggleTextAnimator>();
    words._textON = theme::AlignRight(theme::Text(row, "On", key + "_on", beside, Font::Caption));
    words._textOff = theme::AlignRight(theme::Text(row, "Off", key + "_off", beside, Font::Caption));
    // Both words have the same place, so only one may show; "On" is the one to start with.
    words._textOff->GetNode().SetActive(false);
    return words;
}

void BuildSoundRows(Node& rows, PopupSettings& settings) {
    const auto row = [&rows](const std::string& name, Sprite icon, const theme::Words& title) -> Toggle& {
        return SwitchRow(rows, name, std::move(icon), title, kWithWordWidth);
    };
    settings.musicToggle = row("Music", "Icons/music", "popup_settings_audio_music_subtitle");
    settings.musicWords = OnOffWords(*settings.musicToggle, "popup_settings_audio_music");
    settings.sfxToggle = row("Sounds", "Icons/sound", "popup_settings_audio_sfx_subtitle");
    settings.sfxWords = OnOffWords(*settings.sfxToggle, "popup_settings_audio_sfx");
    settings.localNotificationToggle = row("Notifications", "Icons/bell", "popup_settings_notifications_title");
    settings.notificationWords = OnOffWords(*settings.localNotificationToggle, "popup_settings_notifications");
}

void BuildQualityRow(Node& list, PopupSettings& settings) {
    auto& quality = settings.GetNode().Add<SetQualitySettings>();
    Toggle& toggle = SwitchRow(list, "Quality", "Icons/quality", "popup_settings_quality_title", kWithWordWidth);
    // Each word is a child of what the switch shows in one state, so it comes and goes with that
    // and needs no ToggleTextAnimator. For the same reason kBesideSwitch serves as it is, without
    // kSwitchX.
    theme::AlignRight(
        theme::Text(*toggle.shownWhenOn, "Level", "popup_settings_quality_high", kBesideSwitch, Font::Caption));
    theme::AlignRight(
        theme::Text(*toggle.shownWhenOff, "Level", "popup_settings_quality_low", kBesideSwitch, Font::Caption));
    quality.toggleObject = toggle;
    toggle.onValueChanged.Subscribe(quality, &SetQualitySettings::OnToggleQuality);
}

void BuildLanguageRow(Node& list, PopupSettings& settings) {
    constexpr float kButtonWidth = 200;
    Node& row = TitledRow(list, "Language", "Icons/language", "popup_settings_language_title", kButtonWidth);
    // The centre is at -4 - 100 = -104, so the button ends 4 short of the row's right end.
    const auto button =
        theme::BareButton(row, "Language", {{-4 - kButtonWidth / 2, 0}, {kButtonWidth, 52}, anchor::kRight},
                          theme::ButtonSprite(Hue::Cream));
    button.OnClick(settings, &PopupSettings::OpenLanguagePopup);
    settings.flag = theme::Group(button.face, "Flag", {{34, 3}, {42, 32}, anchor::kLeft});
    settings.langName = theme::Text(button.face, "Name", {}, At::Fill({60, 4, 16, 10}), Font::Body, 20);
}

// Each button shows three of the game's colours as its filter would.
void BuildFilterButtons(Node& list, PopupSettings& settings) {
    TitledRow(list, "Filters", "Icons/palette", "filters_title", 0);
    Node& row = theme::Row(list, "Filters", At::Sized(kWidth - 24, 62), kGap);
    settings.GetNode().Add<CustomImageEffect>().EffectMaterials = kFilters;
    settings.filterDisabled = Color::Clear();
    // Six buttons of 60 and five gaps of 8 take 400 of the row's 420; a seventh would not fit.
    for (int i = 0; i < std::ssize(kFilters); ++i) {
        const auto button = theme::BareButton(row, "Filter" + std::to_string(i), At::Sized(60, 60), "Ui/card");
        // The dots stand at 90, 210 and 330 degrees, 11 from the middle. Being 26 wide, they
        // overlap.
        float angle = 90;
        for (const Color color : {theme::kPink, theme::kGold, theme::kMint}) {
            theme::Picture(button.face, "Dot", "Ui/dot", {engine::Direction(angle) * 11.0f, {26, 26}},
                           Filtered(color, kFilters[i]));
            angle += 120;
        }
        // Added in the order of the loop, so `filters[i]` is the frame of the button that calls
        // SetFilter(i).
        settings.filters.emplace_back(
            theme::Picture(button.face, "Chosen", "Ui/selection", At::Fill(Margins::All(-4))));
        // `i` is copied, as the loop's variable is gone by the time of a tap; `settings` refers to
        // the component itself, not to a local.
        button.OnClick(settings, [&settings, i] { settings.SetFilter(i); });
    }
}

Node& ButtonRow(Node& list, std::string name) {
    return theme::Row(list, std::move(name), At::Sized(kWidth, kButtonHeight), kGap);
}

theme::ButtonParts PrivacyButton(Node& column, std::string name, Phrase phrase) {
    // Starts without text, as its words are in Phrases and not in the text tables.
    const auto button = theme::PillButton(column, std::move(name), {}, kWideButton, Hue::Mint, "Icons/shield");
    BindPhrase(*button.label, phrase);
    return button;
}

// Of the two choices, a player sees at most one. Their names are long in some languages, so each has a whole row.
void BuildPrivacyRows(Node& list, OpenUrlBehaviour& links) {
    Node& column = theme::Column(list, "Privacy", At::Sized(kWidth, kButtonHeight), kGap);
    // The height above is that of the policy button alone. With a choice below it the column needs
    // 56 + 8 + 56 = 120, so it has to fit what it holds.
    column.Get<engine::Stack>()->settings.fit = true;
    theme::PillButton(column, "PrivacyPolicy", "popup_settings_social_privacy_policy_subtext", kWideButton, Hue::Blue,
                      "Icons/link")
        .OnClick(links, &OpenUrlBehaviour::GoToPrivacyPolicy);
    auto& choices = column.Add<ShowCCPAOrUMP>();
    choices._privacyOptionsButton = PrivacyButton(column, "PrivacyOptions", &Phrases::privacyChoices)
                                        .OnClick(choices, &ShowCCPAOrUMP::OpenPrivacyOptionsSettings)
                                        .node;
    choices._doNotSellMyDataButton = PrivacyButton(column, "DoNotSell", &Phrases::doNotSell)
                                         .OnClick(choices, &ShowCCPAOrUMP::OpenDoNotSellMyDataSettings)
                                         .node;
}

// Hidden for as long as there is no cloud to sign in to.
void BuildAccountRow(Node& list, PopupSettings& settings) {
    Node& row = ButtonRow(list, "Account").SetActive(false);
    row.Add<PlatformGameObjectHide>().platform = PlatformGameObjectHide::Platform::GOOGLE;
    // Lives on the popup's node and not in the row, which starts inactive together with all that
    // is on it.
    settings.GetNode().Add<CloudSignInToggle>().availableContainer = row;
    auto& account = settings.GetNode().Add<GooglePlayController>();
    account.buttons = row;

    const auto signIn =
        theme::PillButton(row, "SignIn", "popup_menu_android_login", kHalfButton, Hue::Green, "Icons/cloud")
            .OnClick(account, &GooglePlayController::SignIn);
    account.signInText = signIn.label;
    auto& status = row.Add<AchievementsController>();
    // Crosswise by meaning: the state SignedOut holds the button to sign in, and SignedIn the one
    // to sign out.
    status.SignedOut = signIn.node;
    status.SignedIn = theme::PillButton(row, "SignOut", "popup_menu_android_logout", kHalfButton, Hue::Grey)
                          .OnClick(account, &GooglePlayController::SignOut)
                          .node;
}

void BuildFooter(Node& list, PopupSettings& settings) {
    const At half = At::Sized(kHalfButton.size.x, 46);
    Node& row = theme::Row(list, "Footer", At::Sized(kWidth, half.size.y), kGap);
    settings.gameVersion = theme::Text(row, "Version", {}, half, Font::Caption, 16);
    auto& consent = row.Add<ConsentSettings>();
    const auto button = theme::PillButton(row, "Consent", {}, half, Hue::Cream);
    BindPhrase(*button.label, &Phrases::adConsent);
    consent.button = button.OnClick(consent, &ConsentSettings::OpenConsentSettings).node;
}

void BuildButtons(Node& list, PopupSettings& settings) {
    auto& links = list.Add<OpenUrlBehaviour>();
    Node& extras = ButtonRow(list, "Extras");
    theme::PillButton(extras, "Codes", "popup_passcode_title", kHalfButton, Hue::Violet, "Icons/key")
        .OnClick(extras.Add<CodesButtonController>(), &CodesButtonController::PressButton);
    auto& stores = extras.Add<ChooseButtonByPlatformBehaviour>();
    stores.buttonAndroid = theme::PillButton(extras, "RateUs", "popup_settings_rate_us_android_button_uptext",
                                             kHalfButton, Hue::Pink, "Icons/star")
                               .OnClick(links, &OpenUrlBehaviour::RateUs)
                               .node;
    // Both fields hold the same node. No second button is built, so the row is full with its two
    // halves.
    stores.buttonAmazon = stores.buttonAndroid;

    BuildPrivacyRows(list, links);

    settings.supportEmailText = theme::PillButton(list, "Support", {}, kWideButton, Hue::Cream, "Icons/mail")
                                    .OnClick(settings, &PopupSettings::SendSupportEmail)
                                    .label;
    settings.supportEmailText->style.wrap = false;
}

void BuildSettings(Node& popups) {
    auto [settings, panel] =
        theme::Popup<PopupSettings>(popups, "PopupSettings", {.title = "popup_settings_title", .size = kPanelSize});
    // Leaves 808 - 60 - 24 = 724. Without a privacy choice, the well, four rows of 56, the footer
    // and five gaps take 414 + 224 + 46 + 40 = 724, so another row needs a taller panel or a
    // smaller well.
    Node& list = theme::Column(panel, "List", At::Fill({0, 60, 0, 24}), kGap);

    // The six rows are music, sounds, notifications, quality, language and the filters' title. The
    // 90 covers the margin of 12 and the filter buttons' 62, with 16 to spare below: 324 + 90 =
    // 414 in all.
    Node& well = theme::Well(list, "Choices", At::Sized(kWidth, 6 * kRowHeight + 90));
    Node& rows = theme::Column(well, "Rows", At::Fill({0, 12, 0, 0}), 0);
    BuildSoundRows(rows, settings);
    BuildQualityRow(rows, settings);
    BuildLanguageRow(rows, settings);
    BuildFilterButtons(rows, settings);

    BuildButtons(list, settings);
    BuildAccountRow(list, settings);
    BuildFooter(list, settings);
}

void BuildLanguageEntry(Node& node) {
    auto& entry = node.Add<LanguageComponent>();
    Button& button = node.Add<Button>();
    // Button and LanguageComponent share the entry's node, so each copy of the template calls its
    // own SetLang.
    button.onClick.Subscribe(entry, &LanguageComponent::SetLang);
    Node& face = theme::Card(node, "Face", At::Fill());
    button.face = face;
    entry.flagContainer = theme::Group(face, "Flag", {{42, 2}, {56, 42}, anchor::kLeft});
    entry.langName = theme::Text(face, "Name", {}, At::Fill({70, 4, 10, 8}));
    entry.SelectedLang = theme::Picture(face, "Chosen", "Ui/selection", At::Fill(Margins::All(-4))).GetNode();
}

void BuildLanguages(Node& popups) {
    auto [languages, panel] = theme::Popup<PopupLanguagesController>(
        popups, "PopupLanguages", {.title = "popup_settings_language_title", .size = kPanelSize});
    // Two columns take 2 * 220 + 10 = 450 of the 460 between the margins. The height of 808 - 72 -
    // 30 = 706 has room for seven rows, 7 * 82 + 6 * 12 = 646, and so for 14 languages.
    languages.languageContainer = theme::Grid(panel, "Languages", At::Fill({20, 72, 20, 30}), 2, {220, 82}, {10, 12});
    languages.languagePopup = Template("Language", BuildLanguageEntry);
}

}  // namespace

void BuildSettingsPopups(Node& popups) {
    BuildSettings(popups);
    BuildLanguages(popups);
}
