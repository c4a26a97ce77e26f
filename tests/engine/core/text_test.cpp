/*
 * Table-driven checks of the text helpers: number patterns and slot filling, strict parsing,
 * conversion between encodings, cutting of long text, and JSON records. Most tests pair an input
 * with its exact output, so a change in rounding, spacing or field order shows at once. The JSON
 * tests read into one small record and write it back, and lean on the text helpers: an error
 * message is decoded to code points to prove that no character was cut in half.
 */
#include <gmock/gmock.h>

#include "engine/core/format.h"
#include "engine/core/json.h"
#include "engine/core/strings.h"

using namespace engine;

namespace {

TEST(Format, NumberPatternsRoundHalvesToEven) {
    // The halves are exact in binary, so they are true ties: 2.5 goes down to 2, 3.5 up to 4, and
    // 1.25 to 1.2. A negative that rounds to zero loses its sign, and 59.96 carries over into
    // 60.0.
    const std::tuple<double, const char*, const char*> cases[] = {{1234567, "#,0", "1,234,567"},
                                                                  {-999, "#,0", "-999"},
                                                                  {0, "#,0", "0"},
                                                                  {5, "00", "05"},
                                                                  {2.5, "0", "2"},
                                                                  {3.5, "0", "4"},
                                                                  {1.25, "0.#K", "1.2K"},
                                                                  {2, "0.#K", "2K"},
                                                                  {-0.01, "0.0", "0.0"},
                                                                  {59.96, "0.0", "60.0"}};
    for (const auto& [value, pattern, text] : cases) EXPECT_EQ(FormatNumber(value, pattern), text);
}

TEST(Format, SlotsAreFilledInAnyOrderAndBadOnesStay) {
    EXPECT_EQ(Format("{0}h{2}{1:00}m", 3, 7, ":"), "3h:07m");
    // Only the first colon parts the slot number from its pattern, so "HH:mm" arrives whole. The
    // float must print as 0.1, not with the digits that widening it to double would add.
    EXPECT_EQ(Format("{0} {1} {2} {3:HH:mm}", 0.1f, 0.00001, true, DateTime(2027, 1, 1, 9, 30)),
              "0.1 1E-05 True 09:30");
    // Doubled braces become single ones. A slot without an argument, without a number or without
    // its closing brace is copied as it stands, and nothing throws.
    EXPECT_EQ(Format("{{0}} {1} {x} {0", 1), "{0} {1} {x} {0");
}

TEST(Strings, NumbersAreParsedStrictly) {
    EXPECT_EQ(ParseInt(" +42 "), 42);
    EXPECT_EQ(ParseDouble("-1E-05"), -0.00001);
    // The last text is one more than the largest 32-bit int, so overflow must give no value rather
    // than wrap or clamp.
    for (const char* text : {"", "4x", "1.5", "+-1", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;
    EXPECT_FALSE(ParseFloat("nan"));
}

TEST(Strings, UnicodeSurvivesConversionAndBrokenBytesDoNot) {
    const std::string text = "añЖ卵🥚";
    EXPECT_EQ(ToUtf16(text), u"añЖ卵🥚");
    EXPECT_EQ(ToUtf8(ToUtf16(text)), text);
    EXPECT_EQ(ToUpper(text), "AÑЖ卵🥚");
    // These are the first two of the three bytes of 卵. The broken sequence becomes one U+FFFD, not
    // one for each byte.
    EXPECT_EQ(ToCodePoints("a\xE5\x8D"), U"a\uFFFD");
}

// A Thai consonant with its vowel, a flag, a family of three, an e with its accent: each is one letter of several
// characters, which a cut would take apart.
TEST(Strings, TextIsCutBetweenLettersAsAReaderSeesThem) {
    const std::string thai = "\u0E01\u0E35", flag = "\U0001F1EF\U0001F1F5",
                      family = "\U0001F469\u200D\U0001F469\u200D\U0001F467", accented = "e\u0301";
    // The limit covers the text that is kept, not the note of the full size after it. Each Thai
    // letter here takes 6 bytes, so a limit of 9 falls inside the second and only the first stays.
    // The family alone takes 18, so a limit of 15 keeps nothing. A text that just fits gets no
    // note.
    const std::tuple<std::string, std::size_t, std::string> starts[] = {
        {thai + thai + thai, 9, thai + "... (18 bytes)"},
        {flag + flag, 12, flag + "... (16 bytes)"},
        {family + "!", 15, "... (19 bytes)"},
        {accented + accented, 4, accented + "... (6 bytes)"},
        {"abcdef", 3, "abc... (6 bytes)"},
        {flag, 8, flag},
    };
    for (const auto& [text, mostBytes, start] : starts) EXPECT_EQ(TextStart(text, mostBytes), start) << text;

    // Here the ellipsis counts as one of the letters: four Thai letters limited to 3 give two and
    // the ellipsis, and a limit of 1 leaves the ellipsis alone. A limit of 0 gives an empty text.
    const std::tuple<std::string, std::size_t, std::string> firstLetters[] = {
        {thai + thai + thai + thai, 3, thai + thai + "\u2026"},
        {flag + flag + flag, 2, flag + "\u2026"},
        {family + family, 1, "\u2026"},
        {thai + flag + family + accented, 4, thai + flag + family + accented},
        {"abcd", 0, ""},
    };
    for (const auto& [text, mostLetters, start] : firstLetters)
        EXPECT_EQ(FirstLetters(text, mostLetters), start) << text;

    // An ordinary sentence is far longer in bytes than in letters, and is kept whole.
    const std::string japanese = "\u4ECA\u65E5\u306F\u30B3\u30A4\u30F3\u3092\u767E\u679A\u8D08\u308A\u307E\u3059";
    EXPECT_EQ(FirstLetters(japanese, 13), japanese);
    // Each of these characters takes 3 bytes, so eleven letters are 33 bytes, and the ellipsis is
    // the twelfth letter.
    EXPECT_EQ(FirstLetters(japanese, 12), japanese.substr(0, 11 * 3) + "\u2026");
}

struct Basket {
    float weight = 0.1f;
    double price = 2;
    std::vector<std::optional<int>> slots;
    // The default holds an entry so that a test can tell merging into the map from replacing it.
    OrderedMap<std::string, int> counts{{"z", 1}};
    ENGINE_FIELDS(weight, price, slots, counts)
};

TEST(Json, RecordsAreReadOverTheirDefaultsAndWrittenInOrder) {
    // An unknown key is skipped and a null price keeps its default of 2, while a null inside the
    // slots is an empty optional. The counts are added to the default entry, so "z" stays ahead of
    // "a". The output follows the order of ENGINE_FIELDS, not that of the input.
    const auto basket = FromJsonText<Basket>(R"({"counts":{"a":2},"other":[],"slots":[null,3],"price":null})");
    EXPECT_EQ(ToJsonText(basket), R"({"weight":0.1,"price":2.0,"slots":[null,3],"counts":{"z":1,"a":2}})");
    EXPECT_FALSE(SameFields(basket, Basket()));

    // The number does not fit an int. The message starts with the path to it: the field, then the
    // index in the list.
    EXPECT_THAT([] { FromJsonText<Basket>(R"({"slots":[1,9999999999]})"); },
                testing::ThrowsMessage<JsonError>(testing::StartsWith("slots: 1: ")));
    EXPECT_THROW(FromJsonText<Basket>(R"({"slots":)"), JsonError);
}

TEST(Json, EndlessNestingIsRefusedUnlessItIsOnlyText) {
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    // The brackets sit under a key that the record lacks, so the limit on depth must hold for
    // skipped values too.
    EXPECT_THROW(FromJsonText<Basket>(R"({"other":)" + deep + R"(,"price":1})"), JsonError);
    // The string opens with an escaped quote. A check that took it for the end of the string would
    // count the brackets after it as nesting.
    EXPECT_NO_THROW(FromJsonText<Basket>(R"({"other":"\")" + deep + R"(","price":1})"));
}

// A server may send a value of any length, and its errors reach the log.
TEST(Json, AnErrorQuotesOnlyTheStartOfWhatItReadAndCutsBetweenLetters) {
    // The three characters take 2, 3 and 4 bytes, so a cut at a fixed byte count could easily land
    // inside one.
    std::string letters;
    while (letters.size() < 1'000'000) letters += "é卵🥚";
    const std::string cases[]{
        R"({"price":")" + letters + R"("})",         // A text where a number belongs.
        R"({"counts":{")" + letters + R"(":"x"}})",  // A wrong value under a long name.
        R"({"slots":[")" + letters,                  // A text that never ends.
    };
    for (const std::string& text : cases) {
        try {
            FromJsonText<Basket>(text);
            ADD_FAILURE() << "Read: " << text.substr(0, 20);
        } catch (const JsonError& error) {
            const std::string message = error.what();
            EXPECT_LT(message.size(), 500u) << message;
            // ToCodePoints turns broken bytes into U+FFFD, so finding none shows that the quote
            // was cut between characters.
            EXPECT_THAT(ToCodePoints(message), testing::Not(testing::Contains(U'\uFFFD'))) << message;
        }
    }
}

}  // namespace
