/*
 * Plays the code field from typing to answer against two fake servers. A code goes to the rewards
 * server first, and to the cheats server only if the first one refuses it; some codes are handled
 * on the device and ask no rewards server. The tests check the answer in the field, the message
 * below it, what the player received and which codes are remembered as used. The reply is routed
 * before the code is redeemed, and many tests change it from one code to the next in the same
 * running game.
 */
#include <gmock/gmock.h>

#include "drive/screen_survey.h"
#include "engine/audio/play_record.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/scene/scenes.h"
#include "framework/variables/save_manager.h"
#include "platform/device_facts.h"
#include "platform/preferences.h"
#include "play/cheats/cheats_test.h"

namespace {

using platform::Prefs;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

using CodeFieldTest = CheatsTest;

constexpr const char* kClaim = "/api/claimV2/";
// Besides coins and gems, it holds an age of 200, which is stored as 65, and a reward type the
// game does not know, which must not spoil the rest.
constexpr const char* kGift = R"({"game":"Tumbletta","reply":"Enjoy!","bundles":[{"reward_type":"COINS","quantity":50},
    {"reward_type":"gems","quantity":10},{"reward_type":"AgeGate","quantity":200},{"reward_type":"PONY","quantity":1}]})";

// The rewards server gives the gift for any code; `codesUsed` is what an older version kept of the codes it took.
class GiftCodeTest : public CodeFieldTest {
protected:
    void StartWithTheGift(const char* codesUsed) {
        rewardsServer.Route(kClaim, kGift);
        StartWith(Connected().Coins(100).Gems(5).Pref("CodesUsed", codesUsed));
        OpenCodeField();
    }
};

TEST_F(GiftCodeTest, ACodeGrantsOnceHoweverItIsRetyped) {
    // "biggift" contains "gift" but is another code: only a whole entry between commas counts as
    // used.
    StartWithTheGift("biggift,");

    Redeem("Gift");
    EXPECT_EQ(TextAt("Code/Text"), "Enjoy!");
    EXPECT_EQ(TextAt("PopupPasscode/Message"), "The magic worked!");
    EXPECT_EQ(Prefs().GetInt("PlayerAge"), 65);
    // The code is sent in lower case, whatever was typed.
    EXPECT_EQ(rewardsServer.Requests().at(0).body, "uuid=" + platform::Facts().uniqueId + "&reward=gift");

    Restart();
    OpenCodeField();
    // All three are the code "gift": case and outer spaces do not count, and what follows the
    // first space is not part of the code.
    for (const char* retyped : {"gift", "GIFT ", "gIFt once, more"}) {
        Redeem(retyped);
        EXPECT_EQ(TextAt("Code/Text"), "u.u") << retyped;
    }
    // 100 + 50 coins and 5 + 10 gems: paid once, in spite of the three further attempts.
    EXPECT_EQ(Player().coins, 150);
    EXPECT_EQ(Player().premiumCurrency, 15);
    EXPECT_THAT(PlayerManager::Instance()->GetUsedPasscodes(), ElementsAre("gift"));
    // The old preference is only read; newly used codes are kept with the player.
    EXPECT_EQ(Prefs().GetString("CodesUsed"), "biggift,");
    EXPECT_TRUE(cheatsServer.Requests().empty());
}

// Older versions kept the used codes only in the preferences.
TEST_F(GiftCodeTest, ACodeThatAnOlderVersionUsedPaysNothing) {
    StartWithTheGift("old,gift,");
    Redeem("gift");
    EXPECT_EQ(TextAt("Code/Text"), "u.u");
    EXPECT_EQ(Player().coins, 100);
    EXPECT_EQ(Player().premiumCurrency, 5);
}

TEST_F(CodeFieldTest, EachFailureGetsItsAnswerAndChangesNothing) {
    // "try it!" is the code "try" with an argument, so this is the route it asks for once the
    // rewards server has refused it.
    cheatsServer.Route(kApi + std::string("/redeem/try"), R"({"success":0})");
    StartWith(Connected().Coins(100));
    OpenCodeField();
    const struct {
        const char* reply;
        const char* field;
        const char* message;
    } cases[]{
        {R"({"success":0})", "WRONG CODE!", "That's not a magic word."},
        {"<html>Bad gateway</html>", "try it!", "The spell fizzled. Try again later."},
        {R"({"game":"Other","bundles":[{"reward_type":"COINS","quantity":9}]})", "u.u", "That's not a magic word."},
    };
    // A refusal, a reply that is no JSON and a gift for another game. Only the broken reply leaves
    // the typed code in the field, so that it can be tried again.
    for (const auto& [reply, field, message] : cases) {
        rewardsServer.Route(kClaim, reply);
        Redeem("try it!");
        EXPECT_EQ(TextAt("Code/Text"), field);
        EXPECT_EQ(TextAt("PopupPasscode/Message"), message);
    }
    EXPECT_EQ(Player().coins, 100);
    // A failed code must not be remembered anywhere, or it could not be redeemed later.
    EXPECT_FALSE(Prefs().HasKey("CodesUsed"));
    EXPECT_THAT(PlayerManager::Instance()->GetUsedPasscodes(), testing::IsEmpty());
    EXPECT_FALSE(Prefs().HasKey("CEMS"));
}

TEST_F(CodeFieldTest, WithoutAConnectionItSaysSoAndATouchClearsTheAnswer) {
    StartWith(Profile().TutorialDone().Setting("servers.rewards", TestServer::RefusingUrl()));
    OpenCodeField();
    Redeem("gift");
    EXPECT_EQ(TextAt("Code/Text"), "WRONG CODE!");
    EXPECT_EQ(TextAt("PopupPasscode/Message"), "No connection");

    Tap("PopupPasscode/Code");
    EXPECT_THAT(TextAt("Code/Text"), Not(HasSubstr("WRONG")));
}

// The field holds at most 120 letters, fewer when they are wide, however many bytes each takes; a player never sees a
// count of bytes, nor letters too small to read.
TEST_F(CodeFieldTest, AnAnswerOfTheServerIsShownWholeOrByAsManyFirstLettersAsTheFieldShows) {
    std::string words, wide;
    while (words.size() < 300) words += "Enjoy your coins! ";
    while (wide.size() < 60'000) wide += "é卵🥚";
    const struct {
        std::string reply;
        std::string shown;  // Without the ellipsis, when the start is cut.
        bool whole;
    } answers[] = {
        {"今日はご来店ありがとうございます。お礼にコインを五十枚と宝石を十個お届けします。またね〜！",
         "今日はご来店ありがとうございます。お礼にコインを五十枚と宝石を十個お届けします。またね〜！", true},
        {"ขอบคุณที่มาเล่นกับเรา รับเหรียญห้าสิบเหรียญไปเลย", "ขอบคุณที่มาเล่นกับเรา รับเหรียญห้าสิบเหรียญไปเลย", true},
        {words, words.substr(0, 119), false},
        {wide, wide.substr(0, 7 * 9), false},  // At least 21 letters: seven times the three.
    };
    StartWith(Connected());
    OpenCodeField();
    for (const auto& [reply, shown, whole] : answers) {
        rewardsServer.Route(kClaim, R"({"game":"Tumbletta","reply":")" + reply + R"(","bundles":[]})");
        // The number of requests so far makes each code a new one. A repeated code would be
        // answered with "u.u" as already used.
        Redeem("gift" + std::to_string(rewardsServer.Requests().size()));
        const std::string text = TextAt("Code/Text");
        if (whole) {
            EXPECT_EQ(text, reply);
        } else {
            EXPECT_THAT(text, testing::StartsWith(shown));
            EXPECT_THAT(text, testing::EndsWith("…"));
            // The ellipsis takes several bytes, so its size is measured rather than taken as 1.
            // What stands before it must be the reply's own beginning, unchanged.
            EXPECT_TRUE(reply.starts_with(text.substr(0, text.size() - std::string("…").size()))) << text;
        }
        const auto texts = drive::Texts();
        const auto field =
            std::ranges::find_if(texts, [](const auto& shown) { return drive::PathMatches(shown.path, "Code/Text"); });
        ASSERT_NE(field, texts.end());
        // The length alone does not show that the text fits, so the drawn field is asked as well.
        EXPECT_FALSE(field->overflow) << text;
    }
}

TEST_F(CodeFieldTest, AnAnswerInTheFieldIsNeverRedeemedAsACode) {
    cheatsServer.Route(kApi + std::string("/redeem/nope"), R"({"success":0})");
    StartWith(Connected());
    OpenCodeField();
    // One failure and one success, since both leave an answer where the code was typed.
    const struct {
        const char* code;
        const char* reward;
        const char* answer;
    } cases[]{{"nope", R"({"success":0})", "WRONG CODE!"}, {"gift", kGift, "Enjoy!"}};
    for (const auto& [code, reward, answer] : cases) {
        rewardsServer.Route(kClaim, reward);
        Redeem(code);
        EXPECT_EQ(TextAt("Code/Text"), answer);
        const std::size_t asked = rewardsServer.Requests().size();
        Step(1);
        Tap("PopupPasscode/Redeem");
        Step(1);
        // The second tap finds the answer still in the field. It must send nothing, neither the
        // answer as a code nor the old code again.
        EXPECT_EQ(rewardsServer.Requests().size(), asked) << answer;
        EXPECT_EQ(TextAt("Code/Text"), answer);
    }
}

TEST_F(CodeFieldTest, ACodeThatAServerItNeededLeftUnansweredIsNoConnectionWithinTheCodesTime) {
    constexpr std::chrono::milliseconds kShortCodeTime{500};
    constexpr std::chrono::milliseconds kCheatsCodeTime{3000};
    // A reply that trickles in instead of arriving whole, so the code has to be given up by a time
    // limit and not by a refused connection.
    const TestServer::Reply drip{.drips = true};
    const auto dripping = [&](const auto&) { return drip; };
    const struct {
        bool rewardsAnswers;
        Profile profile;
        std::size_t cheatsAsked;
    } cases[]{
        {true, Connected().StallsAreGivenUpAfter(1), 1},
        // The cheats server gets what is left of the code's time, however long a stall may last.
        {true, Connected().CodesGiveUpAfter(kCheatsCodeTime), 1},
        // The rewards server takes all the code's time, so the cheats server is not asked.
        {false, Connected().CodesGiveUpAfter(kShortCodeTime), 0},
    };
    for (const auto& [rewardsAnswers, profile, cheatsAsked] : cases) {
        SCOPED_TRACE(rewardsAnswers);
        rewardsAnswers ? rewardsServer.Route(kClaim, R"({"success":0})") : rewardsServer.Route(kClaim, dripping);
        cheatsServer.Route(kApi + std::string("/redeem/late"), dripping);
        // The server keeps its requests across the cases, so only the difference belongs to this
        // one.
        const std::size_t cheatsBefore = cheatsServer.Requests().size();
        StartWith(profile);
        OpenCodeField();
        Redeem("late");
        WaitUntil([] { return TextAt("PopupPasscode/Message") == "No connection"; }, 120);
        EXPECT_EQ(TextAt("Code/Text"), "WRONG CODE!");
        EXPECT_EQ(cheatsServer.Requests().size() - cheatsBefore, cheatsAsked);
    }
}

TEST_F(CodeFieldTest, AServerCheatIsAppliedAndCountedOnlyWhenItIsWhole) {
    using Brasswick::OrvelFramework::VarOperations;
    StartWith(Connected().Gems(0));
    const std::string tokens =
        Brasswick::OrvelFramework::SaveManager::GetPersistentVariableBase("Inventory:Tokens")->StringIdVariable();
    Call unknown = CallOf("GiveGems", {1});
    // A method of another class under the class of GiveGems: the class is found, the method in it
    // is not.
    unknown.methodGUID = CallOf("DoSomethingA").methodGUID;
    Call unparsable = CallOf("GiveGems", {1});
    // GiveGems takes a whole number, so this value reaches the game but cannot be parsed.
    unparsable.parameters[0].value = "1.5";
    ServeCheat("rich", {{{tokens, "5", VarOperations::Addition}}, {CallOf("GiveGems", {7})}});
    ServeCheat("unknown", {.Methods = {unknown}});
    ServeCheat("unparsable", {.Methods = {unparsable}});
    // Redeemed without arguments, its placeholders stay open and nothing of it is applied, not
    // even the 7 gems that need none.
    ServeCheat("open", {{{tokens, "%%1%% %%12%% %%2%%"}}, {CallOf("GiveGems", {7})}});
    OpenCodeField();

    Redeem("Rich");
    // Spaces and quotes are dropped and a comma separates even inside quotes, so the server gets
    // a, b and c, with the commas encoded as %2C.
    Redeem("rich a , \"b,c\" ");
    EXPECT_EQ(
        cheatsServer.Requests().back().target,
        "/api/v2/cheats/game/redeem/rich?bundleName=com.brasswick.tumbletta&version=1.0.0&lrc=1&params=a%2Cb%2Cc");
    for (const char* code : {"unknown", "unparsable", "open"}) Redeem(code);

    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("no Cheat Method"), "The value cannot be parsed."));
    // Only placeholders of one digit are listed; %%12%% is not among them.
    EXPECT_THAT(Toasts(), Contains("Missing parameters: %%1%%,%%2%% in the cheat open"));
    // Twice 7 gems from "rich" and none from the others. Tokens likewise go from 25 to 35 by two
    // additions of 5.
    EXPECT_EQ(Player().premiumCurrency, 14);
    EXPECT_EQ(Variable("Inventory:Tokens"), "35");
    // "unknown" counts as redeemed although its method was not found, whereas the unparsable cheat
    // and the open one do not.
    EXPECT_EQ(Prefs().GetString("CEMS"), R"({"rich":2,"unknown":1})");
}

// A cheat's names and placeholders are the server's, of any length; the log and the toasts quote their start.
TEST_F(CodeFieldTest, EveryLongTextOfAServersCheatIsLoggedAndToldByItsStart) {
    std::string rant;
    while (rant.size() < 30'000) rant += "é卵🥚";
    std::string placeholders;
    while (placeholders.size() < 30'000) placeholders += "%%1%% ";
    StartWith(Connected());
    const std::string tokens =
        Brasswick::OrvelFramework::SaveManager::GetPersistentVariableBase("Inventory:Tokens")->StringIdVariable();
    // Each of the four cheats carries the long text in another place: the class, the method, the
    // variable and the value.
    Call unknownClass = CallOf("GiveGems", {1});
    unknownClass.classGUID = rant;
    Call unknownMethod = CallOf("GiveGems", {1});
    unknownMethod.methodGUID = rant;
    ServeCheat("class", {.Methods = {unknownClass}});
    ServeCheat("method", {.Methods = {unknownMethod}});
    ServeCheat("variable", {{{rant, "5"}}});
    ServeCheat("open", {{{tokens, placeholders}}});
    std::vector<std::string> lines;
    const engine::log::Listener listener([&](engine::log::Level, std::string_view line) { lines.emplace_back(line); });
    OpenCodeField();
    for (const char* code : {"class", "method", "variable", "open"}) Redeem(code);
    errors.Take();
    // All four must have been asked for, or the limits below would be checked on too few texts.
    EXPECT_EQ(cheatsServer.Requests().size(), 4u);
    std::vector<std::string> told = Toasts();
    // A placeholder that occurs repeatedly is listed each time, so the list itself can grow long
    // and has to be cut.
    EXPECT_THAT(told, Contains(testing::StartsWith("Missing parameters: %%1%%,%%1%%")));
    told.insert(told.end(), lines.begin(), lines.end());
    for (const std::string& text : told) {
        EXPECT_LT(text.size(), 300u) << text.substr(0, 300);
        EXPECT_THAT(engine::ToCodePoints(text), Not(Contains(U'\uFFFD'))) << text.substr(0, 300);
    }
}

TEST_F(CodeFieldTest, OnlyACheatThatTookEffectIsCelebrated) {
    StartWith(Connected().Gems(0));
    Call newerMethod = CallOf("GiveGems", {1});
    newerMethod.methodGUID = "00000000-0000-0000-0000-00000000000A";
    Call newerClass = CallOf("GiveGems", {1});
    newerClass.classGUID = newerMethod.methodGUID;
    Call unfilled = CallOf("GiveGems", {1});
    unfilled.parameters[0].value = "%%1%%";
    ServeCheat("rich", {.Methods = {CallOf("GiveGems", {7})}});
    // An unknown method is passed over and the next call still runs, so this cheat counts as
    // having worked.
    ServeCheat("newer", {.Methods = {newerMethod, CallOf("GiveGems", {2})}});
    ServeCheat("unfilled", {.Methods = {unfilled}});
    // An unknown class ends the cheat: the 20 gems before it stay, the 40 after it are never
    // given.
    ServeCheat("stopped", {.Methods = {CallOf("GiveGems", {20}), newerClass, CallOf("GiveGems", {40})}});
    cheatsServer.Route(kApi + std::string("/redeem/hollow"), R"({"success":1})");
    OpenCodeField();

    const struct {
        const char* code;
        const char* message;
    } cases[]{
        {"rich", "The magic worked!"},
        {"newer", "The magic worked!"},
        {"unfilled", "Missing parameters: %%1%% in the cheat unfilled"},
        {"stopped", "There's no Cheat Class with the GUID 00000000-0000-0000-0000-00000000000A"},
        {"hollow", "The cheat hollow holds nothing"},
    };
    for (const auto& [code, message] : cases) {
        // Drops the sounds of the case before, so a fanfare found below belongs to this code.
        engine::audio::Played().sounds.Take();
        Redeem(code);
        const bool worked = std::string_view(message) == "The magic worked!";
        EXPECT_EQ(TextAt("PopupPasscode/Message"), message);
        // The confetti is inactive after a failure, so the search has to include inactive nodes to
        // find it at all.
        EXPECT_EQ(
            engine::scenes::Find("PopupPasscode/View/Panel/Confetti", engine::Search::IncludeInactive)->IsActive(),
            worked)
            << code;
        EXPECT_EQ(engine::Contains(engine::audio::Played().sounds.Take(), "RewardFanfare"), worked) << code;
        EXPECT_EQ(TextAt("Code/Text"), code);
    }
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("no Cheat Method"), HasSubstr("no Cheat Class")));
    // 7 from "rich", 2 from "newer" and 20 from "stopped" before it ended.
    EXPECT_EQ(Player().premiumCurrency, 29);
    // "stopped" is not counted although part of it took effect.
    EXPECT_EQ(Prefs().GetString("CEMS"), R"({"rich":1,"newer":1})");
}

TEST_F(CodeFieldTest, LocalCodesToggleTheOverlayAndReachNoServer) {
    StartWith(Connected());
    OpenCodeField();
    Redeem("GiftBUNDLEx");
    Redeem("ñViewTouchDot");
    Step(1);
    // The pattern must match the whole text, and it accepts a rate from 10.0 to 99.9.
    EXPECT_THAT(VisibleTexts(), Contains(testing::MatchesRegex(R"(540 x 960 @ ([0-9]+)Hz [1-9][0-9]\.[0-9] FPS)")));

    // Takes away the overlay that was showing after the two codes before.
    Redeem("ñViewTouchMarkDots");
    EXPECT_THAT(VisibleTexts(), Not(Contains(HasSubstr("FPS"))));
    EXPECT_TRUE(rewardsServer.Requests().empty());
}

}  // namespace
