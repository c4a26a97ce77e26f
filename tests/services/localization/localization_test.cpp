/*
 * Checks how a key becomes the text on a label: the lookup and its placeholders, the choice of
 * language, the labels that follow a change of it, and the places where a line may break. The
 * fixture's patchData replaces the game's rows, so a test that wants other rows sets it before
 * Boot or Launch. The last test needs no game and calls InsertBreakSpaces on plain strings.
 */
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/widgets/label.h"
#include "platform/device_facts.h"
#include "services/localization/line_breaks.h"
#include "services/localization/localization_manager.h"
#include "services/localization/localization_string.h"
#include "services/localization/localize_me.h"
#include "support/managers_test.h"

namespace {

class LocalizationTest : public ManagersTest {
protected:
    void SetUp() override {
        patchData = [](Datamodel& data) {
            // "Hello" and "HELLO" are one key once case is ignored, and the tests expect the first
            // row to win. The last row's placeholder leads back to the row itself.
            data.Internationalization.Localization = {
                {.key = "Hello", .English = "Hello, {0}", .German = "Hallo, {0}"},
                {.key = "HELLO", .English = "A second row"},
                {.key = "welcome", .English = "<b><title></b> in <MACHINE_0005_name>, <title>"},
                {.key = "game_title", .English = "Tumbletta"},
                {.key = "MACHINE_0005_name", .English = "Earth"},
                {.key = "egg_general_singular", .English = "an <egg>"},
            };
        };
    }

    static LocalizationManager& Texts() { return *LocalizationManager::Instance(); }
    static engine::Node& NewLabel() {
        return engine::scenes::ActiveTop().AddChild("Label").Add<engine::Label>().GetNode();
    }
    static std::string TextOf(engine::Node& node) { return node.Get<engine::Label>()->Text(); }
};

// A slot with no argument stays as {0}, an unknown key comes back in lower case, and a tag such as
// <b> that names no text is left alone.
TEST_F(LocalizationTest, KeysIgnoreCaseAndPlaceholdersAreFilled) {
    Boot();
    EXPECT_EQ(Localize("hELLO"), "Hello, {0}");
    EXPECT_EQ(Localize("No_Such_Key"), "no_such_key");
    EXPECT_EQ(Localize("welcome"), "<b>Tumbletta</b> in Earth, Tumbletta");
    // The row contains itself, so filling it nests "an" in "an", and the filling still has to come
    // to an end.
    EXPECT_THAT(Localize("egg_general_singular"), testing::StartsWith("an an"));
    // Even a stored 0 blanks a text that was found a moment ago.
    platform::Prefs().SetInt("NoText", 0);
    EXPECT_EQ(Localize("hello"), "");
}

// A label asks again at every change of language; the log names a missing key only the first time.
TEST_F(LocalizationTest, AKeyThatNoSheetHasIsLoggedOnce) {
    std::vector<std::string> warnings;
    const engine::log::Listener listener([&](engine::log::Level level, std::string_view line) {
        // The search is in lower case because a missing key is reported that way; warnings about
        // anything else don't count.
        if (level == engine::log::Level::Warning && line.find("unwritten") != std::string_view::npos) {
            warnings.emplace_back(line);
        }
    });
    Boot();
    engine::Node& label = NewLabel();
    LocalizeMe::Bind(label, "Unwritten_Popup_Title");
    Texts().ChangeLanguage("German");
    EXPECT_EQ(TextOf(label), "unwritten_popup_title");
    EXPECT_EQ(warnings.size(), 1U);
}

// The second Boot finds German already chosen, so the device's French no longer matters. The
// unknown language must give "Hello, 1"; a result of "Hallo, 1" would mean that German had stayed.
TEST_F(LocalizationTest, TheDeviceChoosesOnlyTheFirstLanguageAndAnUnknownOneIsEnglish) {
    platform::Facts().language = "German";
    Boot();
    platform::Facts().language = "French";
    Boot();
    EXPECT_EQ(Texts().GetCurrentLanguage(), "German");

    Texts().ChangeLanguage("Klingon");
    EXPECT_EQ(Localize("hello", 1), "Hello, 1");
}

TEST_F(LocalizationTest, LabelsFollowTheLanguageEvenIfHiddenDuringTheBoot) {
    Launch();
    engine::Node& label = NewLabel();
    label.Add<LocalizeMe>("Hello", engine::FormatArgs{"you"});
    // The boot is still under way, so the label shows its bare key. It is then hidden while the
    // texts arrive, and has to ask again when it is shown.
    EXPECT_EQ(TextOf(label), "Hello");
    label.SetActive(false);
    Step(0.5);
    label.SetActive(true);
    EXPECT_EQ(TextOf(label), "Hello, you");

    LocalizeMe::Bind(label, "hello", {3});
    Texts().ChangeLanguage("German");
    EXPECT_EQ(TextOf(label), "Hallo, 3");
}

TEST_F(LocalizationTest, ALabelWithItsOwnTextsUsesTheDevicesLanguage) {
    Boot();
    // German has a text of its own, French has an empty one and Thai has none; the last two both
    // fall back to English.
    for (const auto& [language, text] : {std::pair("German", "Ja!"), {"French", "Yes!"}, {"Thai", "Yes!"}}) {
        platform::Facts().language = language;
        // The label starts inactive so that its texts and replacements are in place before
        // SetActive(true) makes it read them.
        engine::Node& label = NewLabel().SetActive(false);
        auto& own = label.Add<LocalizationString>();
        own.mydata = {{"English", "Yes."}, {"French", ""}, {"German", "Ja."}};
        own.replaceStrings = {{".", "!"}};
        EXPECT_EQ(TextOf(label.SetActive(true)), text);
    }
}

TEST_F(LocalizationTest, TheSpacesThatAllowABreakStayInTheTextButAreNotDrawn) {
    const std::string tip = "부스트를 잘 쓰면 월드의 장난감 100개를 다 모을 수 있어.";
    const std::string count = "지금까지 모은 장난감은 모두 {0}개야. 정말 대단하구나!";
    patchData = [&](Datamodel& data) {
        data.Internationalization.Localization = {{.key = "tip", .Korean = tip}, {.key = "count", .Korean = count}};
    };
    Launch();
    Texts().ChangeLanguage("Korean");
    // Without these two checks the test would also pass if no break had been added at all.
    ASSERT_GT(Localize("tip").size(), tip.size());
    ASSERT_GT(Localize("count").size(), count.size());

    engine::Node& label = NewLabel();
    label.Get<engine::Label>()->SetText(Localize("tip"));
    EXPECT_EQ(label.Get<engine::Label>()->ShownText(), tip);
    // The slot in the count must survive the added breaks, or the 12 would not be filled in. The
    // joined text also covers two paragraphs in one label.
    label.Get<engine::Label>()->SetText(Localize("count", 12) + "\n" + Localize("tip"));
    EXPECT_EQ(label.Get<engine::Label>()->ShownText(), engine::Format(count, 12) + "\n" + tip);
}

// Words of the game's texts that the dictionaries part, which the list beside the texts keeps whole at any width.
TEST_F(LocalizationTest, TheGamesOwnWordsStayWholeOnItsLines) {
    // With no patch the game's own rows are used, which the cases below name by key.
    patchData = nullptr;
    Launch();
    engine::Label& label = *NewLabel().SetHeight(300).Get<engine::Label>();
    const std::tuple<const char*, const char*, std::string> cases[]{
        {"Japanese", "popup_free_space_low_description", "おそれ"},
        {"Thai", "HAT_UNLOCK_CHECKLIST", "ประจำวัน"},
    };
    for (const auto& [language, key, word] : cases) {
        Texts().ChangeLanguage(language);
        label.SetText(Localize(key, 10, 100));
        // If the word were missing, begin would be npos and the comparison below could never fail.
        ASSERT_NE(label.ShownText().find(word), std::string::npos) << key;
        for (float width = 100; width <= 400; width += 4) {
            label.GetNode().SetWidth(width);
            const std::string shown = label.ShownText();
            const std::size_t begin = shown.find(word);
            std::size_t at = 0;
            for (const std::string& line : label.ShownLines()) {
                at += line.size();
                // Offsets are in bytes. A break at either edge of the word is fine: for a word of
                // 9 bytes starting at 30, 30 and 39 pass while 33 and 36 fail.
                EXPECT_FALSE(at > begin && at < begin + word.size())
                    << width << ": " << engine::Join(label.ShownLines(), "/");
            }
        }
    }
}

// Each string is the expected result. Sixteen Chinese characters stay whole, while seventeen are
// parted into 8 and 9. With a slot after the seventh character an even split would fall inside
// {0}, so the space moves behind it, and the Thai marks stay with the letter that carries them.
TEST(LineBreaks, SpacesGoBetweenPunctuationOrEvenlyButNeverInsideASlotOrCharacter) {
    for (const std::string broken : {
             "一二三四五六七八九十一」 「四五六七八九十一二三四五",
             "一二三四五六七八九十」 「三四五六七八九十一二",
             "一二三四五六七八九十一二三四五六",
             "一二三四五六七八 九十一二三四五六七",
             "aaaaaaaaaaaaa bbbbbbbbbbbbb cccccccccccccc",
             "一二三四五六七{0} 一二三四五六七",
             "一二三四五六七🥚 十一二三四五六七",
             "กกกกกกกกี่ กกกกกกกก",
         }) {
        std::string text = broken;
        // The input is the expected result without its spaces, so a case can't hold a space that
        // InsertBreakSpaces would not add.
        std::erase(text, ' ');
        EXPECT_EQ(InsertBreakSpaces(text), broken);
    }
}

}  // namespace
