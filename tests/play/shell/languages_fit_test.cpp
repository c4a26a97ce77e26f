#include "foundation/data/dao.h"
#include "support/play_test.h"
#include "ui/popups/toggle_popup.h"
#include "ui/settings/popup_settings.h"

namespace {

using ShellLanguagesTest = PlayTest;

TEST_F(ShellLanguagesTest, EveryTextFitsItsPlaceInEveryLanguage) {
    StartWith(Profile().TutorialDone());
    for (const Languages& language : DAO::Data().Parameters.Languages) {
        PopupManager::Find<PopupSettings>("PopupSettings")->OnLanguageSelected(language, false);
        for (const char* popup : {"PopupMenu", "PopupSettings", "PopupLanguages", "PopupQuitGame", "PopupFun",
                                  "PopupRateUS", "PopupOfferWallExit", "PopupOfferWallSuccess",
                                  "PopupConflictingDataOnSave", "PopupConflictingDataOnSaveConfirm"}) {
            TogglePopup(popup);
            Step(0.2);
            for (const drive::ShownText& shown : drive::Texts()) {
                if (!shown.path.starts_with("Popups/")) continue;
                EXPECT_FALSE(shown.overflow || shown.missesGlyphs) << shown.path << ": " << shown.text;
            }
            TogglePopup(popup);
            Step(0.2);
        }
    }
}

}  // namespace
