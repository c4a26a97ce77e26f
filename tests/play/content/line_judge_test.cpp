#include <gmock/gmock.h>

#include "support/line_breaks.h"

namespace {

// The judge of the screen tour: a quotation that Pango could not fit on the widest line may break inside; one that
// fits may not. A Chinese quotation mark is as wide as a letter, and no line begins with one that closes.
TEST(LineJudgeTest, AChineseQuotationBreaksOnlyWhereItIsWiderThanALine) {
    const std::string text = "他永远只有一句：“试过睡一觉吗？”";
    const std::pair<std::vector<std::string>, std::string> cases[]{
        {{"他永远只有一句：", "“试过睡", "一觉吗？”"}, ""},
        {{"他永远只有一句：“试", "过睡一觉吗？”"}, "breaks inside a stretch that fits on a line"},
    };
    for (const auto& [lines, fault] : cases) {
        const drive::ShownText shown{
            .path = "Bubble", .text = text, .overflow = false, .missesGlyphs = false, .lines = lines};
        EXPECT_EQ(line_breaks::StretchFault(shown, {}), fault) << lines.front();
    }
}

drive::ShownText Shown(const std::string& text, std::vector<std::string> lines) {
    return {.path = "Label", .text = text, .overflow = false, .missesGlyphs = false, .lines = std::move(lines)};
}

// A short word joined by a hyphen, or any in Cyrillic, keeps whole; a longer one may break after a hyphen. A letter
// that ends a sentence keeps the word before, but one that goes on into the sentence may open a line.
TEST(LineJudgeTest, AHyphenedWordOrAnEndingLetterBreaksOnlyWhereItIsLong) {
    const std::pair<drive::ShownText, std::string> cases[]{
        {Shown("Tem de voltar até meia-noite.", {"Tem de voltar até meia-", "noite."}), "breaks a word at its hyphen"},
        {Shown("Die Autokorrektur-Biene, wirklich und wahrhaftig",
               {"Die Autokorrektur-", "Biene, wirklich und wahrhaftig"}),
         ""},
        {Shown("Сова Черепаха-домоседка спит долго", {"Сова Черепаха-", "домоседка спит долго"}),
         "breaks a word at its hyphen"},
        {Shown("Es sobre todo vitamina C. Sí", {"Es sobre todo vitamina ", "C. Sí"}),
         "leaves a letter alone on a line, apart from the word before"},
        {Shown("Пока не пришёл HTML 5.", {"Пока не пришёл HTML ", "5."}),
         "leaves a letter alone on a line, apart from the word before"},
        {Shown("Voy a la casa de mi abuela", {"Voy a la casa de mi ", "abuela"}), ""},
        {Shown("Plan B es otro plan", {"Plan ", "B es otro plan"}), ""},
    };
    for (const auto& [shown, fault] : cases) EXPECT_EQ(line_breaks::WordFault(shown, {}), fault) << shown.text;
}

// A name that breaks once breaks where it broke before, whatever text takes it in.
TEST(LineJudgeTest, ANameBreaksInOneSamePlaceEverywhere) {
    const std::vector<std::u32string> names{U"พิพิธภัณฑ์แห่งความแปลกประหลาด"};
    line_breaks::NameBreaks breaks;
    EXPECT_EQ(breaks.Note(Shown("พิพิธภัณฑ์แห่งความแปลกประหลาด", {"พิพิธภัณฑ์แห่ง", "ความแปลกประหลาด"}), names), "");
    EXPECT_EQ(breaks.Note(Shown("ไปที่ พิพิธภัณฑ์แห่งความแปลกประหลาด", {"ไปที่ พิพิธภัณฑ์แห่ง", "ความแปลกประหลาด"}), names), "");
    EXPECT_EQ(breaks.Note(Shown("พิพิธภัณฑ์แห่งความแปลกประหลาด", {"พิพิธภัณฑ์แห่งความ", "แปลกประหลาด"}), names),
              "breaks a name elsewhere than Label does: พิพิธภัณฑ์แห่งความ/แปลกประหลาด");
}

}  // namespace
