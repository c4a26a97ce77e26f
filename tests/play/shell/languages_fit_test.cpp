/*
 * Walks the shell's popups through the languages in the game's data and measures the text that is
 * really drawn. The language is switched by calling the settings popup's handler directly, then a
 * popup is toggled open, given a moment to lay out, measured and toggled shut. One test looks for
 * overflow and missing glyphs, the other for words too near a button's rim. Both run once per time
 * zone.
 */
#include "engine/core/strings.h"
#include "foundation/data/dao.h"
#include "framework/popups/out_of_app_popup.h"
#include "support/play_test.h"
#include "ui/popups/toggle_popup.h"
#include "ui/settings/popup_settings.h"

namespace {

// By time zone, since Europe and America get different privacy buttons.
class ShellLanguagesTest : public PlayTest, public testing::WithParamInterface<const char*> {};

TEST_P(ShellLanguagesTest, EveryTextFitsItsPlaceInEveryLanguage) {
    // The parameter is a UTC offset that completes the timestamp. It has to be set before
    // StartWith, which launches the game with these options.
    options.now = std::string("2027-03-01T10:00:00") + GetParam();
    StartWith(Profile().TutorialDone());
    // Asked once and left open, so its texts are measured again in each language along with the
    // listed popups.
    Brasswick::CentrilizedManager::OutOfAppPopup::Ask({});
    for (const Languages& language : DAO::Data().Parameters.Languages) {
        PopupManager::Find<PopupSettings>("PopupSettings")->OnLanguageSelected(language, false);
        for (const char* popup : {"PopupMenu", "PopupSettings", "PopupLanguages", "PopupQuitGame", "PopupFun",
                                  "PopupRateUS", "PopupOfferWallExit", "PopupOfferWallSuccess",
                                  "PopupConflictingDataOnSave", "PopupConflictingDataOnSaveConfirm"}) {
            TogglePopup(popup);
            Step(0.2);
            for (const drive::ShownText& shown : drive::Texts()) {
                // Texts of the scene behind the popups are skipped. OutOfAppPopup is matched by
                // name because its path need not begin with Popups/.
                if (!shown.path.starts_with("Popups/") && !engine::Contains(shown.path, "OutOfAppPopup")) continue;
                EXPECT_FALSE(shown.overflow || shown.missesGlyphs) << shown.path << ": " << shown.text;
            }
            TogglePopup(popup);
            Step(0.2);
        }
    }
}

// A button's rim curves in at its ends, so its words stay well inside, on one line or on two.
TEST_P(ShellLanguagesTest, TheSettingsButtonsKeepTheirWordsClearOfTheRim) {
    constexpr float kSides = 15, kTopAndBottom = 4, kDepth = 6;
    options.now = std::string("2027-03-01T10:00:00") + GetParam();
    StartWith(Profile().TutorialDone());
    for (const Languages& language : DAO::Data().Parameters.Languages) {
        PopupManager::Find<PopupSettings>("PopupSettings")->OnLanguageSelected(language, false);
        TogglePopup("PopupSettings");
        Step(0.2);
        int checked = 0;
        for (const drive::Control& control : drive::Controls()) {
            // Toggles are left out, as the rule is only for buttons that carry their words inside
            // the rim.
            if (!control.path.starts_with("Popups/PopupSettings/") || engine::scenes::Find(control.path)->Get<Toggle>())
                continue;
            // The bottom gives up kDepth more than the top. A button from (0, 0) to (200, 60)
            // leaves its words the area from (15, 4) to (185, 50).
            const Rect inside{control.rect.min + Vec2(kSides, kTopAndBottom),
                              control.rect.max - Vec2(kSides, kTopAndBottom + kDepth)};
            for (const drive::ShownText& shown : drive::Texts()) {
                if (!shown.path.starts_with(control.path + "/")) continue;
                ++checked;
                // With both extreme corners of the letters inside an upright rectangle, the whole
                // text is inside.
                EXPECT_TRUE(inside.Contains(shown.letters.min) && inside.Contains(shown.letters.max))
                    << language.localization << " " << shown.path << ": " << shown.text;
            }
        }
        // Keeps the test from passing on nothing, should the paths change and the filters above
        // match no text.
        EXPECT_GE(checked, 6) << language.localization;
        TogglePopup("PopupSettings");
        Step(0.2);
    }
}

INSTANTIATE_TEST_SUITE_P(Zones, ShellLanguagesTest, testing::Values("+01:00", "-06:00"));

}  // namespace
