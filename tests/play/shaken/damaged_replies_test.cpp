/*
 * Lets a local server answer the game's requests with damaged replies for reward codes, cheats,
 * snapshots and promotions. A round first sends the good reply and checks its effect, then
 * AnswerBadly sends a series of damaged ones through the same request. After each of them the
 * player must have lost nothing, the log must mention a reply that does not parse, and no errors
 * may be left. The tests differ in the route, the good reply and the way to make the game ask.
 */
#include <nlohmann/json.hpp>

#include "engine/render/renderer.h"
#include "framework/cheats/cheats_manager.h"
#include "framework/cheats/codes/password_controller.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "play/shaken/damage.h"
#include "play/shaken/shaken_test.h"
#include "services/cross_promo/cross_promo_manager.h"
#include "support/test_server.h"

namespace {

using namespace OrvelFramework::Cheats;
using BrasswickCrossPromo::CrossPromoData;
using BrasswickCrossPromo::CrossPromoManager;
using nlohmann::json;
using platform::Prefs;

// Its 5 gems are what RedeemCodes looks for after the good reply.
constexpr const char* kReward = R"({"success": 1, "reply": "Enjoy", "message": "", "game": "Tumbletta", "bundles": [
    {"reply": "", "quantity": 5, "reward_type": "GEMS", "reward_name": "gems"},
    {"reply": "", "quantity": 70, "reward_type": "COINS", "reward_name": "coins"}]})";

// Also gives 5, so the same check serves cheats and rewards. It travels as text inside another
// JSON document, where DamageText can damage it from within.
constexpr const char* kGiveGems = R"({
    "Variables": [{"idVariable": "3f6c1a52-7d0e-4b8a-9c21-5e4d8a7b1003", "value": "2", "operation": 2}],
    "Methods": [{
    "classGUID": "D7AD78C1-F6CE-448A-A47A-11B394889BF6", "methodGUID": "A81ED63A-DE72-4361-B34E-3C03C116BB93",
    "parameters": [{"type": "System.Int32", "value": "5"}]}]})";

// The content "[]" is the mark by which the test recognizes the stored snapshot later.
constexpr const char* kSnapshot = R"({"success": 1, "code": 0, "message": "", "bundle": {
    "idSnapshot": 7, "name": "Shared", "description": "", "version": "1.0.0", "creationTime": "2027-02-01T09:00:00",
    "device": {"description": "Phone", "OS": "Android", "framerate": 30.0}, "json": "[]"}})";

// Each round begins with the good reply, which shows that the damaged ones reach the code that they are meant for.
class DamagedRepliesTest : public ShakenTest {
protected:
    static constexpr int kRounds = 60;
    // With 60 rounds this makes 3000 damaged replies for each test.
    static constexpr int kRepliesARound = 50;

    DamagedRepliesTest() { errorsAreExpected = true; }

    // Sends rewards and cheats to the same test server, so one request can fall through from the
    // first service to the second.
    Profile Online() const {
        return Profile()
            .TutorialDone()
            .Toys(1, 3)
            .Setting("servers.rewards", server.Url())
            .Setting("servers.cheats", server.Url());
    }

    // `ask` makes the game send its request, and gives it time to act on the answer.
    void AnswerBadly(const std::string& good, Dice& dice, const std::function<void(const std::string&)>& ask) {
        for (int count = 0; count < kRepliesARound; ++count) {
            const std::string damaged = DamageJson(good, dice);
            // Described before the game sees it, so that a failure can name the damage that caused
            // it.
            Describe(Difference(good, damaged));
            // Throws away older complaints. One found further down must then come from this reply.
            TakeComplaint();
            ask(damaged);
            // A reply that is still JSON may be taken without a word, but one that is not must
            // leave a complaint.
            Require(json::accept(damaged) || TakeComplaint(), "The log does not mention the damage");
            RequireNoErrors();
            RequireNothingLost();
        }
    }

    // Types a new code each time, since a code pays only once.
    void RedeemCodes(Dice& dice, const std::string& good, const std::function<std::string(std::string)>& pathFor) {
        constexpr double kBusySeconds = 2.1;
        StartWith(Online());
        for (const char* control : {"MenuButton", "SettingsButton", "Codes"}) Tap(control);
        int codes = 0;
        const auto redeem = [&](const std::string& reply) {
            // The count runs through the good reply and all damaged ones: gift1, gift2 and so on.
            const std::string code = fmt::format("gift{}", ++codes);
            // Compared with the state just before this code and not with the start, so what an
            // earlier code gave cannot hide a loss.
            const PlayerData before = Player();
            // The route must be ready before the tap, since the request goes out at once.
            server.Route(pathFor(code), reply);
            engine::scenes::FindFirst<PasswordController>()->SetInputText(code);
            TapAtOnce("Redeem");
            // Lets the screen get over its busy time. Otherwise the next code would be typed while
            // this one is still being handled.
            Step(kBusySeconds);
            Require(Player().coins >= before.coins && Player().premiumCurrency >= before.premiumCurrency,
                    "A code took money away");
        };
        redeem(good);
        // Being exactly 5 also shows that the profile began without any premium currency.
        Require(Player().premiumCurrency == 5, "The good reply gave nothing");
        AnswerBadly(good, dice, redeem);
        RequirePlayable();
    }

    // Built on demand, because the address of the picture depends on the running server. The game
    // joins `cdnUrl`, the id and the file name, which gives /cdn/kites/ad.png, the route that the
    // test serves.
    std::string Promotion() const {
        const json media{{"filename", "ad.png"}, {"imageSize", "INTERSTITIAL_PORTRAIT_1536x2048"}, {"enabled", true}};
        const json app{{"id", "kites"},
                       {"name", "Kites"},
                       {"googleId", "com.example.kites"},
                       {"media", json::array({media})},
                       {"weight", 2},
                       {"clickUrl", "https://kites.example"}};
        const json application{{"spacingLength", 0}, {"crossSale", json::array({app, app})}};
        return json{{"data", {{"application", application}, {"cdnUrl", server.Url("/cdn/")}}}}.dump();
    }

    TestServer server;
};

TEST_F(DamagedRepliesTest, RewardsNeverTakeAnythingAway) {
    // The path is the same for each code, so the new reply simply takes the place of the last one.
    ForEachRound(kRounds, [this](Dice& dice) { RedeemCodes(dice, kReward, [](auto) { return "/api/claimV2/"; }); });
}

TEST_F(DamagedRepliesTest, CheatsNeverTakeAnythingAway) {
    const std::string good = json{{"success", 1}, {"message", ""}, {"bundle", {{"json", kGiveGems}}}}.dump();
    // The reward service has to refuse the code before the game tries it as a cheat.
    server.Route("/api/claimV2/", R"({"success": 0})");  // Asked first.
    ForEachRound(kRounds, [&](Dice& dice) {
        // Here the code is part of the path, so each attempt gets a route of its own.
        RedeemCodes(dice, good, [](const std::string& code) { return "/api/v2/cheats/game/redeem/" + code; });
    });
}

TEST_F(DamagedRepliesTest, ADownloadNeverReplacesAStoredSnapshot) {
    ForEachRound(kRounds, [this](Dice& dice) {
        StartWith(Online());
        // Snapshots are a tester's tool and have to be unlocked before one can be downloaded.
        CheatsManager::OfRoot().AddCheatUses(platform::Settings().Get("cheats.snapshotUnlockKey"));
        const auto download = [this](const std::string& reply) {
            // The number stays 7, so each damaged reply arrives for a snapshot that is already
            // stored.
            server.Route("/api/v2/cheats/game/snapshots/7", reply);
            CheatsManager::DownloadSnapshot("7");
            Step(0.5);
            // A message may or may not appear, depending on the damage. Left open, it would be in
            // the way of the next download.
            if (CanTap("Ok")) Tap("Ok");
        };
        download(kSnapshot);
        // Throws if the good reply stored nothing, so the round cannot go on without a snapshot to
        // protect.
        const SnapShot first = CheatsManager::GetAllSnapShots().at(0);
        AnswerBadly(kSnapshot, dice, download);
        Require(first.GetJSON() == "[]", "The first snapshot was overwritten");
        Require(SnapShotDB::Open().has_value(), "The index no longer reads");
        RequirePlayable();
    });
}

TEST_F(DamagedRepliesTest, APromotionNeverHoldsUpTheLaunchOrSpoilsTheStoredOne) {
    constexpr int kLaunchWithPromotion = 3;
    // The pause before a relaunch must outlast the cache, or the game would use the stored
    // configuration and never ask for the damaged one.
    constexpr double kLongerThanTheCache = 4000, kLaunchSeconds = 10;
    // A picture of 3 by 4 pixels, hence the 12 equal values.
    const std::string picture = engine::Bitmap{3, 4, std::vector<std::uint32_t>(12, 0xff55a8f5)}.EncodePng();
    ForEachRound(kRounds, [&](Dice& dice) {
        server.Route("/graphql", Promotion());
        server.Route("/cdn/kites/ad.png", picture);
        Launch(Online().Pref("MySessions", kLaunchWithPromotion).Setting("servers.crossPromo", server.Url("/graphql")));
        // Proves that the good configuration and its picture really lead to a promotion before
        // anything is damaged.
        WaitUntil([] { return CanTap("Promotion/Close"); });

        AnswerBadly(Promotion(), dice, [&](const std::string& reply) {
            server.Route("/graphql", reply);
            // The picture is damaged in about half of the replies, independently of the
            // configuration.
            server.Route("/cdn/kites/ad.png", dice.OneIn(2) ? picture : DamageBytes(picture, dice));
            // Launches are counted, so the number is put back each time to make the next one a
            // launch with a promotion again.
            Prefs().SetInt("MySessions", kLaunchWithPromotion);
            Relaunch(kLongerThanTheCache);
            Step(kLaunchSeconds);
            // Either the promotion or the title's prompt will do, as a damaged reply may well have
            // no promotion to show.
            Require(CanTap("Promotion/Close") || CanTap("TapToContinue"), "The launch is held up");
            // What is stored must still parse after each reply, so a configuration that cannot be
            // read must not replace the one before it.
            Require(CrossPromoData::Parse(Prefs().GetString(CrossPromoManager::PlayPrefsJsonKey)).has_value(),
                    "The stored configuration was overwritten");
        });
        RequirePlayable();
    });
}

}  // namespace
