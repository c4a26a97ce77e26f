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

}  // namespace
