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
    options.now = std::string("2027-03-01T10:00:00") + GetParam();
    StartWith(Profile().TutorialDone());
    Brasswick::CentrilizedManager::OutOfAppPopup::Ask({});
    for (const Languages& language : DAO::Data().Parameters.Languages) {
        PopupManager::Find<PopupSettings>("PopupSettings")->OnLanguageSelected(language, false);
        for (const char* popup : {"PopupMenu", "PopupSettings", "PopupLanguages", "PopupQuitGame", "PopupFun",
                                  "PopupRateUS", "PopupOfferWallExit", "PopupOfferWallSuccess",
                                  "PopupConflictingDataOnSave", "PopupConflictingDataOnSaveConfirm"}) {
            TogglePopup(popup);
            Step(0.2);
            for (const drive::ShownText& shown : drive::Texts()) {
                if (!shown.path.starts_with("Popups/") && !engine::Contains(shown.path, "OutOfAppPopup")) continue;
                EXPECT_FALSE(shown.overflow || shown.missesGlyphs) << shown.path << ": " << shown.text;
            }
            TogglePopup(popup);
            Step(0.2);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Zones, ShellLanguagesTest, testing::Values("+01:00", "-06:00"));

}  // namespace
