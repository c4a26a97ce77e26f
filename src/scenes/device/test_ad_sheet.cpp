/*
 * Covers the screen with a test ad, whose bar and countdown are both driven by a single tween. It
 * ends through `close`, which reports true when the tween has run out and false when "Skip" is
 * tapped.
 */
#include "scenes/device/test_ad_sheet.h"

#include "scenes/theme/theme.h"
#include "services/startup/back_key_guard.h"

using theme::At;

void ShowTestAd(Node& sheets, const platform::TestAd& ad) {
    Image& wall = theme::Picture(sheets, "TestAd", "Ui/wall", At::Fill());
    wall.mode = Image::Mode::Cover;
    Node& sheet = wall.GetNode();
    sheet.Add<TouchTarget>();
    sheet.Add<CoversTheGame>();

    theme::Rays(sheet, {{0, 60}, {480, 480}});
    theme::Bob(theme::Picture(sheet, "Heroine", "Heroine/pose_wink", {{0, 60}, {286, 260}}).GetNode(), 10);
    theme::Text(sheet, "Title", theme::Plain("Test ad"), {{0, 300}, {400, 70}}, theme::Font::Title, 52);
    const bool rewarded = ad.unit == platform::AdUnit::RewardedVideo;
    theme::Text(sheet, "Hint", theme::Plain(rewarded ? "Watch to the end to get your reward." : "Back in a moment."),
                {{0, -200}, {460, 40}}, theme::Font::OnDark, 22);
    Image& bar = theme::ProgressBar(sheet, "Progress", {{0, -250}, {380, 28}}, "Ui/bar_fill_gold");
    Label& countdown = theme::Pill(sheet, "Countdown", {}, {{56, -52}, {64, 44}, anchor::kTopLeft});

    // The ad is copied, since the button and the tween use it after this function has returned.
    // The sheet is taken away before the result is reported.
    const auto close = [&sheet, ad](bool watchedToTheEnd) {
        sheet.SetActive(false).Destroy();
        ad.close(watchedToTheEnd);
    };
    theme::PillButton(sheet, "Skip", theme::Plain("Skip"), {{-84, -54}, {128, 56}, anchor::kTopRight}, theme::Hue::Blue)
        .OnClick(sheet, [close] { close(false); });

    const auto seconds = static_cast<float>(ad.seconds);
    const auto show = [&bar, &countdown, seconds](float played) {
        bar.fillAmount = played;
        // Rounded up, so an ad of 5 seconds begins at 5 and shows 3 halfway through. At the very
        // end the sum is 0, which is held at 1.
        countdown.SetText(std::to_string(std::max(1, static_cast<int>(std::ceil(seconds * (1 - played))))));
    };
    // Sets the bar and the number at once, without waiting for the tween's first step.
    show(0);
    // Linear, because any other easing would make the seconds pass unevenly.
    tween::Value(sheet, 0.0f, 1.0f, seconds, show).SetEase(Ease::Linear).OnComplete(sheet, [close] { close(true); });
}
