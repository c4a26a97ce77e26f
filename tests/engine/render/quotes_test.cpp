/*
 * Measures text under a chosen text language and checks which lines a label shows as it narrows. A
 * probe label, read through Width, gives the unwrapped size of a string, and that size tells at
 * which widths a second label has room to keep a quotation whole. The language is set before each
 * test, and a test may change it midway.
 */
#include "engine/render/text_block.h"
#include "scenes/theme/theme.h"
#include "support/engine_test.h"

namespace {

using testing::Contains, testing::HasSubstr;
using theme::At;

class QuotesTest : public EngineTest {
protected:
    void SetUp() override { engine::SetTextLanguage("zh-CN"); }

    float Width(const char* text) {
        probe.SetText(text);
        return probe.PreferredSize(1000).x;
    }

    Node& canvas = NewCanvas();
    Label& probe = theme::Text(canvas, "Probe", {}, At::Sized(400, 40));
};

TEST_F(QuotesTest, ChineseQuotationMarksAreAsWideAsItsLettersAndLatinOnesStayLatin) {
    EXPECT_NEAR(Width("“抓”"), Width("抓抓抓"), 1);
    EXPECT_NEAR(Width("‘抓’"), Width("抓抓抓"), 1);
    engine::SetTextLanguage("en");
    EXPECT_LT(Width("“抓”"), Width("抓抓抓") - 20);
}

// The rules of line breaking hold a quotation mark to both its neighbours; a wide one is set as a bracket is.
TEST_F(QuotesTest, AChineseQuotationThatFitsOnALineIsNotBroken) {
    const std::pair<const char*, const char*> cases[]{
        {"他永远只有一句：“试过睡一觉吗？”", "“试过睡一觉吗？”"},
        {"“冬天的铁栏杆是甜的。”他说完就舔了一下。", "“冬天的铁栏杆是甜的。”"},
    };
    Label& label = theme::Text(canvas, "Label", {}, At::Sized(400, 300));
    for (const auto& [text, quotation] : cases) {
        const float quotationWidth = Width(quotation);
        label.SetText(text);
        for (float width = 100; width <= 400; width += 4) {
            label.GetNode().SetWidth(width);
            // Lines are read again after each change of width. The probe measured at the style's
            // size while the label may show another, so the width is scaled: a quotation measuring
            // 320, shown at half size, needs 160.
            const std::vector<std::string> lines = label.ShownLines();
            if (quotationWidth * label.ShownSize() / label.style.size > width) continue;
            EXPECT_THAT(lines, Contains(HasSubstr(quotation))) << text << " at " << width;
        }
    }
}

}  // namespace
