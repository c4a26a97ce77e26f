#include "foundation/boot/initialization_manager.h"
#include "platform/desktop/stand_in_purchases.h"
#include "play/services/services_test.h"
#include "services/purchases/iap_controller.h"

namespace {

using namespace testing;

constexpr char kTinyPack[] = "com.brasswick.tumbletta.gemstiny";
constexpr int kTinyPackGems = 20;

class PurchasesTest : public ServicesTest {
protected:
    static platform::StandInPurchases& Store() { return platform::Get<platform::StandInPurchases>(); }

    void Buy(const std::string& product = kTinyPack) {
        IAPController::Instance()->BuyConsumable(product, [this](const IAPResponse& result) {
            answers.push_back(result.response ? result.purchaseId : result.error);
        });
    }

    std::vector<std::string> answers;
};

TEST_F(PurchasesTest, EveryPurchaseIsAnsweredOnce) {
    StartWith(Profile().TutorialDone().Gems(0));
    Buy("no.such.product");
    // An unknown product is answered within the call, before any frame runs or a sheet opens.
    EXPECT_THAT(answers, SizeIs(1));

    Buy();
    Step(0.5);
    EXPECT_THAT(VisibleTexts(), IsSupersetOf({"Test purchase: no money is charged", "$1.99"}));
    Tap("TestPurchase/Cancel");
    Buy();
    Tap("TestPurchase/Buy");
    EXPECT_THAT(answers, ElementsAre("ProductUnavailable", "UserCancelled", kTinyPack));
    EXPECT_THAT(Calls("attribution purchase"), ElementsAre(EndsWith("gemstiny x1 1.99 USD")));

    Restart();
    EXPECT_EQ(Player().premiumCurrency, 0) << "Granting was the caller's to do";
}

TEST_F(PurchasesTest, NoPurchaseIsReportedForAPlayerWhoOptedOut) {
    const std::pair<const char*, int> refusals[]{{"GDPR_NonConsent", 1}, {"CCPA_NonConsent", 1},
                                                 {"GDPROut", 1},         {"CCPAOut", 1},
                                                 {"PlayerAge", 15},      {"TestConsent.accepted", 0}};
    StartWith(Profile().TutorialDone());
    // Each setting is removed again before the next, so that every one of them has to silence the
    // report alone. The purchase itself still goes through, which the six answers show at the end.
    for (const auto& [key, value] : refusals) {
        platform::Prefs().SetInt(key, value);
        Buy();
        Tap("TestPurchase/Buy");
        EXPECT_THAT(Calls("attribution purchase"), IsEmpty()) << key;
        platform::Prefs().DeleteKey(key);
    }
    EXPECT_THAT(answers, AllOf(SizeIs(std::size(refusals)), Each(kTinyPack)));
}

TEST_F(PurchasesTest, APurchasePaidJustBeforeTheGameDiedIsGrantedOnce) {
    StartWith(Profile().TutorialDone().Gems(0));
    Store().Charge(kTinyPack);
    Store().Charge("com.brasswick.tumbletta.hatunicorn");
    Relaunch();
    Step(1);
    // Checked after two further restarts: a payment granted at every launch would give 40 gems or
    // more and the hat twice.
    for (int launches = 0; launches < 2; ++launches) {
        Restart();
        EXPECT_EQ(Player().premiumCurrency, kTinyPackGems);
        EXPECT_THAT(Player().ownedHats, Contains("HAT_017").Times(1));
    }
}

TEST_F(PurchasesTest, AStoreThatIsDownEndsTheWaitAndCanBeTriedAgain) {
    Launch(Profile().TutorialDone());
    Store().down = true;
    EnterMachine();
    const auto store = IAPController::Instance();
    // Ready means here that the wait is over, not that there is anything to sell: the price stays
    // empty and a purchase is answered with an error.
    EXPECT_TRUE(store->IsReady());
    EXPECT_EQ(store->GetPrice(kTinyPack), "");
    Buy();
    EXPECT_THAT(answers, ElementsAre("PurchasingUnavailable"));

    Store().down = false;
    InitializationManager::Instance()->InitThingsWithInternet();
    Step(0.1);
    EXPECT_EQ(store->GetPrice(kTinyPack), "$1.99");
}

TEST_F(PurchasesTest, TaiwansDollarsAreNamedAndWhole) {
    // 30.99 becomes NT$30, so the fraction is cut off and not rounded to 31. TWD gets this form
    // only with the Chinese text; in English it keeps the plain sign and its cents.
    const std::tuple<const char*, const char*, const char*> cases[]{{"NTD", "English", "NT$30"},
                                                                    {"TWD", "ChineseTraditional", "NT$30"},
                                                                    {"TWD", "English", "$30.99"},
                                                                    {"USD", "ChineseTraditional", "$30.99"}};
    for (const auto& [currency, language, price] : cases) {
        Launch(Profile().Pref("lang", language).Setting("testStore.prices.gemstiny", "30.99"));
        Store().currencyCode = currency;
        Step(0.5);
        EXPECT_EQ(IAPController::Instance()->GetPrice(kTinyPack), price);
        EXPECT_EQ(platform::Prefs().GetString("CountryCurrencyCode"), currency);
    }
}

}  // namespace
