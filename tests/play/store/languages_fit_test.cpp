/*
 * Takes the shop's popups and the hat shelf through every language in the data and expects no text
 * to overflow its place, and in the popups none to lack a glyph. A popup is opened, has its whole
 * view forced active, is measured and is hidden again before the next one. Hats are selected one
 * after another, and the labels of the chosen hat are checked directly.
 */
#include "foundation/data/dao.h"
#include "screens/hats/popup_hat_selector_controller.h"
#include "screens/store/popup_buy_coins.h"
#include "screens/tasks/popup_daily_task_controller.h"
#include "services/localization/localization_manager.h"
#include "shop_test.h"
#include "ui/popups/popup_manager.h"

namespace {

class ShopLanguagesTest : public ShopTest {
protected:
    // The parent goes active before its children, and nothing here switches the hidden variants
    // off again afterwards.
    static void ShowAll(Node& node) {
        node.SetActive(true);
        for (const Ref<Node> child : node.Children()) ShowAll(*child);
    }

    // In all of the popup's states at once.
    void ExpectTextsToFit(const std::string& popup) {
        ShowAll(*PopupManager::Find(popup)->GetNode().Find("View"));
        Step(0.2);
        for (const drive::ShownText& shown : drive::Texts()) {
            // A text counts when its path contains the popup's name, so those of the scene behind
            // are passed over.
            if (shown.path.find(popup) == std::string::npos) continue;
            EXPECT_FALSE(shown.overflow || shown.missesGlyphs) << shown.path << ": " << shown.text;
        }
    }
};

TEST_F(ShopLanguagesTest, EveryTextFitsItsPlaceInEveryLanguage) {
    StartWith(Regular().Record(WithTasks(1)).Record(WithTickets(5)));
    PlayerManager::Instance()->CheatShowStarterPack();
    const auto shelf = PopupManager::Find<PopupHatSelectorController>(PopupHatSelectorController::kName);
    for (const Languages& language : DAO::Data().Parameters.Languages) {
        LocalizationManager::Instance()->ChangeLanguage(language.localization);
        // Filled anew in every round, after the change of language, so that the texts built from
        // data are in the language under test.
        PopupManager::Find<PopupBuyCoins>(PopupBuyCoins::kName)
            ->Init(*FindRow(DAO::Data().Store.IAP, &IAP::givenAmount, 4000));
        PopupManager::Find<PopupDailyTaskController>("PopupDailyTasks")->RefreshInfo();
        for (const char* name : {"PopupStore", "PopupStarterPack", "PopupDailySpin", "PopupDailyChest",
                                 "PopupDailyTasks", "PopupConfirmAdWatch", "PopupConfirmBuyHat", "PopupBuyCoins"}) {
            PopupManager::Find(name)->ToggleVisibility();
            ExpectTextsToFit(name);
            PopupManager::Find(name)->HidePopup();
        }
        shelf->Init();
        shelf->ShowPopup();
        ExpectTextsToFit(PopupHatSelectorController::kName);
        for (const Hat* hat : Hat::GetAllHats()) {
            shelf->ShowSelectedHat(hat->id);
            // Lays the labels out at once, without stepping a frame, so that Overflows() answers
            // for the hat just selected.
            engine::UpdateLayout();
            for (const auto label : shelf->selectedHatContent->GetAllInChildren<Label>(Search::ActiveOnly))
                EXPECT_FALSE(label->Overflows()) << hat->id << ": " << label->Text();
        }
        shelf->HidePopup();
    }
}

}  // namespace
