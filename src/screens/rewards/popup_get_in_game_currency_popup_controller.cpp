/*
 * Looks the currency up by id in the game data, then fills in the amount, texts and picture from
 * its row before the popup is shown.
 */
#include "screens/rewards/popup_get_in_game_currency_popup_controller.h"

#include "foundation/data/dao.h"
#include "services/localization/localize_me.h"
#include "ui/helpers/asset_helper.h"

bool PopupGetInGameCurrencyPopupController::Init(const std::string& currencyId, int amount) {
    const Currency* currency = FindRow(DAO::Data().Minigame.Currency, &Currency::id, currencyId);
    if (!currency) return false;

    currencyAmount->SetText(std::to_string(amount));
    LocalizeMe::Bind(currencyTitle->GetNode(), currency->titleKey);
    LocalizeMe::Bind(currencyDescription->GetNode(), currency->descriptionKey);
    TicketsTransform->SetActive(currencyId == "tickets");
    // Without this, a second Init would leave the previous currency's picture beside the new one.
    currencyImagePosition->DestroyChildren();
    AssetHelper::InstantiateAsset(currency->assetPath, *currencyImagePosition);
    ShowPopup();
    return true;
}
