/*
 * Spends the bot's savings on slots, hats and gacha spins, one purchase per call, after checking
 * the means against the record. BuySlot may use every gem, while BuyHat and SpinGacha see only
 * what SpareGems releases.
 */
#include "foundation/data/rows/config.h"
#include "foundation/data/rows/machines.h"
#include "play/bot/bot.h"
#include "play/bot/collection.h"
#include "progression/rewards/reward_manager.h"
#include "screens/hats/tickets.h"

bool Bot::BuySlot() {
    const int slots = Record().GetFreeSlotsAmount();
    const auto& world = *::Machine::GetMachineById(Record().GetCurrentMachine());
    // With two slots the third's price applies. It is also read when all are open, but then the
    // count alone decides.
    const int price = slots == 1 ? world.slot2GemPrice : world.slot3GemPrice;
    if (slots == PlayerData::kSlotCount || Record().GetPremiumCurrency() < price) return false;
    Tap(fmt::format("Slot{}", slots + 1));
    Tap("PopupBuySlot/Buy");
    return true;
}

// Gems are saved for the slots, and then for the world that only gems open.
int Bot::SpareGems() {
    constexpr int kGemsWorld = 4;
    return Record().IsMachineUnlocked(collection::WorldId(kGemsWorld)) ? Record().GetPremiumCurrency() : 0;
}

bool Bot::BuyHat() {
    for (const Hat* hat : collection::MissingHats()) {
        const bool isLink = !hat->urlDownload.empty();
        const int means = hat->buyCurrency == "GEM" ? SpareGems() : Record().GetCoins();
        // A linked hat skips the price check, and a negative price rules any other hat out.
        if (!isLink && (hat->buyPrice < 0 || hat->buyPrice > means)) continue;
        if (!CanTap("HatsButton")) return false;

        Tap("HatsButton");
        for (const char* page : {"Pages/Page1", "Pages/Page2", "Pages/Page3"}) {
            // Once the hat can be selected the first test fails, so the remaining pages are not
            // turned past it.
            if (!CanTap(hat->id + "/Select") && CanTap(page)) Tap(page);
        }
        Tap(hat->id + "/Select");
        if (isLink || hat->buyPrice == 0) {
            Tap(isLink ? "Download" : "TakeFree");
        } else {
            Tap("Offer/Buy");
            Tap("PopupConfirmBuyHat/Buy");
        }
        Tap("PopupGetHat/Wear");
        return true;
    }
    return false;
}

bool Bot::SpinGacha() {
    const bool hasTickets = Record().GetInGameCurrencyAmount(tickets::kId) >= tickets::PerSpin();
    if (!hasTickets && SpareGems() < Config::GetInt("hat_gacha_spin_amount_gems")) return false;
    // An empty pool means that a spin has nothing left to give.
    if (RewardManager::Instance()->GetUniqueRewardsByKey(Config::GetText("hat_gacha_spin_reward_name")).empty())
        return false;
    Tap("HatsButton");
    // The gem button serves as the sign that the gacha page is showing, even when tickets will
    // pay.
    if (!CanTap("SpinForGems")) Tap("GachaPage");
    Tap(hasTickets ? "SpinForTickets" : "SpinForGems");
    Tap("PopupGetHat/Wear");
    return true;
}
