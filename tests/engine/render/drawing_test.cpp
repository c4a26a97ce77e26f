#include <algorithm>
#include <set>
#include <string_view>
#include <tuple>

#include "engine/core/strings.h"
#include "engine/render/break_spaces.h"
#include "engine/render/coverage.h"
#include "engine/render/markup.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/script_rules.h"
#include "scenes/theme/theme.h"
#include "support/engine_test.h"

namespace {

using theme::At;

constexpr std::uint32_t kRed = 0xffff0000, kGreen = 0xff00ff00, kBlue = 0xff0000ff;

class DrawingTest : public EngineTest {
protected:
    static Image& Block(Node& parent, const At& at, std::uint32_t argb) {
        return theme::Picture(parent, "Block", Sprite::White(), at, Color::Hex(argb));
    }

    Node& canvas = NewCanvas();
};

TEST_F(DrawingTest, OrderClippingFillAndTheFilterShowInThePicture) {
    Node& window = theme::Group(canvas, "Window", At::Top(50, {100, 100})).SetSortingOrder(1);
    window.Add<engine::Clip>();
    Block(window, At::Sized(400, 400), kRed).fillAmount = 0.5f;
    Block(canvas, At::Fill(), kBlue);

    const engine::Bitmap picture = engine::CaptureScreen();
    EXPECT_EQ(picture.At(250, 50), kRed);
    EXPECT_EQ(picture.At(290, 50), kBlue) << "beyond the fill";
    EXPECT_EQ(picture.At(250, 110), kBlue) << "beyond the clip";
    EXPECT_EQ(engine::Bitmap::Decode(picture.EncodePng())->pixels, picture.pixels);
    const std::string png = engine::Bitmap{1, 1, {0xff55a8f5}}.EncodePng();
    for (std::size_t size = 0; size < png.size(); ++size) EXPECT_FALSE(engine::Bitmap::Decode(png.substr(0, size)));

    engine::SetColorFilter(engine::ColorMatrix{0, 0, 1, 0, 1, 0, 1, 0, 0});
    EXPECT_EQ(engine::CaptureScreen().At(250, 50), kBlue);
}

// Two specks on a transparent square of 100: red at (10, 10), 4 across, and green at (70, 60), 6 across.
engine::Bitmap SpecksBitmap() {
    engine::Bitmap bitmap{100, 100, std::vector<std::uint32_t>(100 * 100)};
    const auto speck = [&](int left, int top, int side, std::uint32_t argb) {
        for (int y = top; y < top + side; ++y) std::fill_n(&bitmap.pixels[y * 100 + left], side, argb);
    };
    speck(10, 10, 4, kRed);
    speck(70, 60, 6, kGreen);
    return bitmap;
}

Sprite Specks() {
    return Sprite::Decode(SpecksBitmap().EncodePng());
}

TEST_F(DrawingTest, WhatIsEmptyInAPictureIsLeftUndrawnAndWhatShowsIsDrawnAsBefore) {
    constexpr std::size_t kScreen = 540 * 960, kSpecks = 100 * 100;
    Block(canvas, At::Fill(), kBlue);
    Image& alone = theme::Picture(canvas, "Alone", Specks(), At::Sized(100, 100));
    engine::Bitmap picture = engine::CaptureScreen();
    EXPECT_LT(engine::PixelsDrawn(), kScreen + kSpecks / 10);
    EXPECT_EQ(picture.At(220 + 10, 430 + 13), kRed);
    EXPECT_EQ(picture.At(220 + 75, 430 + 60), kGreen);
    EXPECT_EQ(picture.At(220 + 14, 430 + 10), kBlue);
    EXPECT_EQ(picture.At(220 + 50, 430 + 50), kBlue);

    alone.fillAmount = 0.05f;  // What is left has nothing in it.
    engine::CaptureScreen();
    EXPECT_EQ(engine::PixelsDrawn(), kScreen);

    // Tiles go up from the bottom left, so the top row shows only the lower 60 rows of a tile, and the right-hand
    // column only the left 40 columns.
    alone.GetNode().SetActive(false);
    theme::Picture(canvas, "Tiled", Specks(), At::Fill()).mode = Image::Mode::Tile;
    picture = engine::CaptureScreen();
    EXPECT_LT(engine::PixelsDrawn(), kScreen + kScreen / 10);
    EXPECT_EQ(std::ranges::count(picture.pixels, kRed), 6 * 9 * 4 * 4);
    EXPECT_EQ(std::ranges::count(picture.pixels, kGreen), 5 * 10 * 6 * 6);
    // And each speck lands where its tile puts it, in the cut tiles as in the whole ones.
    const engine::Bitmap tile = SpecksBitmap();
    int misplaced = 0;
    for (int y = 0; y < 960; ++y) {
        for (int x = 0; x < 540; ++x) {
            const std::uint32_t texel = tile.At(x % 100, (y + 40) % 100);
            misplaced += picture.At(x, y) != (texel == 0 ? kBlue : texel);
        }
    }
    EXPECT_EQ(misplaced, 0);
}

// Smoothing blends a texel into its neighbours, so a part that ends beside one that shows is drawn, and one a texel
// further away is not.
TEST(CoverageTest, APartIsDrawnWhenWhatShowsLiesWithinATexelOfIt) {
    using Area = engine::Coverage::Area;
    const struct {
        int x, y;
        Area part;
        bool drawn;
    } cases[]{
        {8, 3, {0, 0, 8, 8}, true},     // just right of the part
        {7, 3, {8, 0, 8, 8}, true},     // just left of it
        {3, 8, {0, 0, 8, 8}, true},     // just below it
        {8, 8, {0, 0, 8, 8}, true},     // at its corner
        {9, 3, {0, 0, 8, 8}, false},    // two texels away
        {8, 3, {0, 16, 24, 8}, false},  // far below
    };
    for (const auto& [x, y, part, drawn] : cases) {
        SCOPED_TRACE(fmt::format("a texel at ({}, {})", x, y));
        engine::Bitmap bitmap{24, 24, std::vector<std::uint32_t>(24 * 24)};
        bitmap.pixels[y * 24 + x] = kRed;
        EXPECT_EQ(!engine::Coverage(bitmap).PartsToDraw(part).empty(), drawn);
    }
}

TEST_F(DrawingTest, ScreensOutsideThePortraitShapesAreLetterboxed) {
    const std::pair<Vec2, Vec2> cases[]{
        {{1920, 960}, {540, 960}}, {{1080, 2400}, {540, 1200}}, {{540, 2000}, {540, 1260}}};
    for (const auto& [surface, units] : cases) {
        engine::screen::FitInto(surface);
        Step();
        EXPECT_EQ(canvas.Size(), units);
        EXPECT_EQ(engine::screen::FromSurface(surface / 2.0f), engine::screen::Pixels() / 2.0f);
    }
}

TEST_F(DrawingTest, ALabelShrinksBeforeItOverflowsAndKnowsEveryScript) {
    Label& label = theme::Text(canvas, "Label", {}, At::Sized(200, 40), theme::Font::Heading);
    for (const char* text :
         {"Spielzeugsammlung", "Новая игрушка!", "新しいおもちゃ", "새 장난감", "ของเล่นใหม่", "扭蛋機"}) {
        label.SetText(text);
        EXPECT_FALSE(label.Overflows() || label.MissesGlyphs()) << text;
    }
    label.SetText("Far too many words for a label of this size, however small they get");
    EXPECT_TRUE(label.Overflows());
}

TEST_F(DrawingTest, ASpaceThatOnlyAllowsABreakTakesNoRoom) {
    Label& label = theme::Text(canvas, "Label", {}, At::Sized(400, 40));
    const auto width = [&](const char* text) {
        label.SetText(text);
        return label.PreferredSize(400).x;
    };
    engine::MarkBreakSpaces("ที่ปรึ กษา", "ที่ปรึกษา");
    engine::MarkBreakSpaces("おも ちゃ", "おもちゃ");
    engine::MarkBreakSpaces("월 드의", "월드의");
    EXPECT_EQ(width("ที่ปรึ กษา"), width("ที่ปรึกษา"));
    EXPECT_EQ(width("おも ちゃ"), width("おもちゃ"));
    EXPECT_EQ(width("새 월 드의"), width("새 월드의"));
    EXPECT_GT(width("เป็ด ที่ปรึกษา"), width("เป็ดที่ปรึกษา"));
    EXPECT_GT(width("새 장난감"), width("새장난감"));
    EXPECT_GT(width("有 了 它"), width("有了它")) << "a space of the text's own";
}

bool IsKatakana(char32_t c) {
    return (c >= 0x30a1 && c <= 0x30ff && c != 0x30fb) || (c >= 0xff66 && c <= 0xff9f);
}

// The letters of a line up to its first sentence end, when it has one.
std::size_t LettersBeforeSentenceEnd(const std::string& line) {
    const std::u32string letters = engine::ToCodePoints(line);
    const std::size_t end = letters.find_first_of(U"。｡！!？?");
    return end == std::u32string::npos ? 0 : std::ranges::count_if(letters.substr(0, end), [](char32_t c) {
        return c != ' ' && std::u32string_view(U"、」』）").find(c) == std::u32string_view::npos;
    });
}

// However narrow the label, no line breaks inside a Korean or katakana word, nor leaves a kana or two of a sentence
// to the next line, and the last holds more than that.
TEST_F(DrawingTest, LinesBreakOnlyWhereTheirScriptAllows) {
    Label& label = theme::Text(canvas, "Label", {}, At::Sized(400, 300));
    for (const char* text :
         {"부스트를 잘 쓰면 월드의 장난감 100개를 다 모을 수 있어.", "データを販売しない", "評価してくれる？",
          "設定のプライバシーポリシー", "ネオンとコバルトでできた NeCo よ。",
          "オールドスクールは未解放です。オールドスクールへ行くには、先にインターウェブを解放してください。",
          "奇妙博物館の期間は終了しました。もう解放できません。"}) {
        label.SetText(text);
        for (float width = 60; width <= 400; width += 5) {
            label.GetNode().SetWidth(width);
            const std::vector<std::string> lines = label.ShownLines();
            if (label.Overflows() || lines.size() < 2) continue;
            SCOPED_TRACE(fmt::format("{} at {}: {}", text, width, engine::Join(lines, "/")));
            for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
                if (engine::Contains(text, "부스트")) EXPECT_TRUE(lines[i].ends_with(' '));
                EXPECT_FALSE(IsKatakana(engine::ToCodePoints(lines[i]).back()) &&
                             IsKatakana(engine::ToCodePoints(lines[i + 1]).front()));
                EXPECT_NE(LettersBeforeSentenceEnd(lines[i + 1]), 1u);
                EXPECT_NE(LettersBeforeSentenceEnd(lines[i + 1]), 2u);
            }
            EXPECT_GE(engine::ToCodePoints(engine::Trim(lines.back(), " 。？")).size(), 3u);
        }
    }
}

// Each text with "|" where it is looked up with a space that marks a break, and the stretches of it that a line must
// not break inside while they fit on one: those between a space or a mark such as "、" and the next, a name that the
// text takes in, a Thai, Chinese or Japanese word, a Japanese phrase, a word set whole, a short word joined by a
// hyphen, a word and its mark with the word before, a letter that ends a sentence with the word before, a Thai "ๆ" with
// its word, and a Japanese particle with the bracket before it. Longer ones still wrap.
TEST_F(DrawingTest, LinesBreakBetweenWordsAndWhereTheTextPauses) {
    const std::pair<const char*, std::vector<std::string>> cases[]{
        {"パリパリだけど、温|まるとやさしいわ。", {"パリパリだけど、", "温まるとやさしいわ。"}},
        {"世界の中心のつもり|？それはわたしよ。", {"世界の中心のつもり？", "それはわたしよ。"}},
        {"タップひとつで、もっと魅惑的に。", {"タップひとつで、", "もっと魅惑的に。"}},
        {"#かわいい #謙虚 #わたしほどじゃない", {"#かわいい", "#謙虚", "#わたしほどじゃない"}},
        {"空き容量が10 MBのため、データが失われるおそれがあります。|100 MB以上空けてください。",
         {"空き容量が10 MBのため、", "データが失われるおそれがあります。", "100 MB以上空けてください。"}},
        {"オールドスクールへ行くには、先に奇妙博物館を解放してください。",
         {"オールドスクールへ行くには、", "先に奇妙博物館を解放してください。", "奇妙博物館"}},
        {"她以为世界绕着她|转。明明是绕着我。", {"她以为世界绕着她转。", "明明是绕着我。"}},
        {"需先解锁奇观博物馆，才能开放因特网。", {"需先解锁奇观博物馆，", "奇观博物馆", "才能开放因特网。"}},
        {"โรงเรียนเก่า ยังล็อกอยู่ ต้องปลดล็อก อินเทอร์เว็บ ก่อนจึงจะเปิด โรงเรียนเก่า ได้", {"ต้องปลดล็อก", "อินเทอร์เว็บ", "ก่อนจึงจะเปิด"}},
        {"แตะทีเดียว ฉันก็ยิ่งมีมนตร์เสน่ห์", {"แตะทีเดียว", "ฉันก็ยิ่งมีมนตร์เสน่ห์"}},
        {"欢迎来到怪奇博物馆大展厅吧！", {}},  // Whose last letters stay with the name, too wide for some lines.
        {"我们来集齐所有玩具，一起称霸游戏厅吧！", {"所有玩具，"}},
        {"我們來集滿所有玩具，一起稱霸遊樂場吧！", {"所有玩具，"}},
        {"只剩一个了！上吧……", {"只剩一个了！"}},
        {"那只苍蝇是我的头号粉丝。拍它。", {"头号"}},
        {"那隻蒼蠅是我的頭號粉絲。拍牠。", {"頭號"}},
        {"Tumbletta 会使用你设备上的部分数据来保存进度、展示广告并改进游戏。", {"数据"}},
        {"Tumbletta 會使用你裝置上的部分資料來儲存進度、顯示廣告並改善遊戲。", {"資料"}},
        {"やっと完ぺきな見た目のおもちゃね！", {"見た目の"}},
        {"どのアドレスでも真ん中で丸くなるの。", {"真ん中で"}},
        {"タンブレッタ中に話し相手がほしいときに。", {"話し相手が"}},
        {"データが失われるおそれがあります。", {"おそれ"}},
        {"หาได้จากกาชาปองภารกิจประจำวัน!", {"ภารกิจประจำวัน!"}},
        {"มาสะสมของเล่นให้ครบ แล้วครองอาร์เคดนี้ด้วยกัน!", {"อาร์เคด"}},
        {"やっとプライドと同じ高さのぼうしね。", {"プライドと", "高さの", "ぼうしね。"}},
        {"本当に宿題を食べたのに誰も信じない。", {"宿題を", "食べたのに", "誰も", "信じない。"}},
        {"Первый приз получает... чей-то папа! Даже из-за угла.", {"чей-то", "из-за"}},
        {"เฮ้อ ต้องรอกาชาปอง... เร็ว ๆ หน่อยสิ!", {"เร็ว ๆ"}},
        {"สะสมของเล่น หมวก ไข่ ฯลฯ ได้เลย", {"ไข่ ฯ"}},
        {"レバーで動かして「つかむ」を押して。あとは華麗に決めるわ。", {"」を"}},
        {"こんなに待つなんてありえないわ…", {"なんて"}},
        {"女王はもっとおもちゃをご所望よ！", {"女王は", "もっと", "おもちゃを", "ご所望よ！"}},
        {"わたしがつかんだんだからアイスなの。", {"つかんだ"}},
        {"いちばん奇妙な展示品は建物だったの。", {"展示品は"}},
        {"El amor es sobre todo vitamina C.", {"vitamina C."}},
        {"Крутил все игры на Zappo Player, пока не пришёл HTML 5.", {"HTML 5."}},
        {"Fülle den Automaten 1-mal auf. Ich sehe mich 300-mal in ihr.", {"1-mal", "300-mal"}},
        {"Un de mes fidèles serviteurs est peut-être là-dedans", {"peut-être", "là-dedans"}},
        {"Tem de voltar à mata até meia-noite. Quebra-cabeças completos", {"meia-noite.", "Quebra-cabeças"}},
    };
    engine::SetNames({"奇妙博物館", "奇观博物馆", "怪奇博物馆大展厅", "อินเทอร์เว็บ"});
    engine::SetWholeWords({"头号", "อาร์เคด", "กาชาปอง", "ประจำวัน", "おそれ", "つかんだ", "展示品", "ご所望"});
    Label& label = theme::Text(canvas, "Label", {}, At::Sized(400, 300));
    Label& probe = theme::Text(canvas, "Probe", {}, At::Sized(400, 40));
    probe.SetText("Quebra-cabeças");  // Which, like any word, makes the text smaller before it breaks.
    const float widestWord = std::max(172.0f, probe.PreferredSize(1000).x);
    for (const auto& [marked, pieces] : cases) {
        const std::string spaced = engine::Replace(marked, "|", " ");
        engine::MarkBreakSpaces(spaced, engine::Replace(marked, "|", ""));
        label.SetText(spaced);
        for (float width = 140; width <= 400; width += 4) {
            label.GetNode().SetWidth(width);
            const std::vector<std::string> lines = label.ShownLines();
            SCOPED_TRACE(fmt::format("{} at {}: {}", marked, width, engine::Join(lines, "/")));
            EXPECT_FALSE(label.Overflows());
            if (width >= widestWord)
                EXPECT_EQ(label.ShownSize(), label.style.size)
                    << "below, オールドスクール or Quebra-cabeças does not fit";
            const std::string shown = label.ShownText();
            for (const std::string& piece : pieces) {
                probe.SetText(piece);
                if (probe.PreferredSize(1000).x * label.ShownSize() / label.style.size > width) continue;
                const std::size_t begin = shown.find(piece);
                ASSERT_NE(begin, std::string::npos) << piece;
                std::size_t at = 0;
                for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
                    at += lines[i].size();
                    EXPECT_FALSE(at > begin && at < begin + piece.size()) << "inside " << piece;
                }
            }
        }
    }
}

// Alone, between spaces or inside a sentence, a name too wide for its line breaks in one same place at every width
// that its halves fit: between the halves that its words part it into most evenly, with a word set whole counted as
// one.
TEST_F(DrawingTest, ANameWiderThanALineBreaksInOneSamePlace) {
    const std::string firstHalf = "พิพิธภัณฑ์แห่ง", secondHalf = "ความแปลกประหลาด", name = firstHalf + secondHalf;
    engine::SetNames({name});
    engine::SetWholeWords({secondHalf});
    Label& label = theme::Text(canvas, "Label", {}, At::Sized(400, 300));
    Label& probe = theme::Text(canvas, "Probe", {}, At::Sized(1000, 40));
    std::set<std::size_t> places;  // Of the breaks inside the name, from its start.
    for (const std::string& text : {name, "ไปที่ " + name + " เพื่อปลดล็อก!", "ต้องปลดล็อก" + name + "ก่อนนะ"}) {
        label.SetText(text);
        for (float width = 150; width <= 400; width += 3) {
            label.GetNode().SetWidth(width);
            probe.SetText(secondHalf);
            if (probe.PreferredSize(1000).x * label.ShownSize() / label.style.size > width) continue;
            const std::vector<std::string> lines = label.ShownLines();
            const std::size_t begin = label.ShownText().find(name);
            ASSERT_NE(begin, std::string::npos);
            std::size_t at = 0;
            for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
                at += lines[i].size();
                if (at > begin && at < begin + name.size()) places.insert(at - begin);
            }
        }
    }
    EXPECT_EQ(places, std::set<std::size_t>{firstHalf.size()});
}

// A short word joined by a hyphen is one word: too wide for its line, it makes the text smaller, and it breaks at its
// hyphen only where it would not fit even at the smallest size. A long one breaks there as a compound does.
TEST_F(DrawingTest, AShortHyphenedWordMakesItsTextSmallerBeforeItBreaks) {
    Label& label = theme::Text(canvas, "Label", {}, At::Sized(400, 100));
    Label& probe = theme::Text(canvas, "Probe", {}, At::Sized(1000, 40));
    const struct {
        const char* text;
        float ofItsWidth;  // How wide the label is, of the width of the text on one line.
        std::vector<std::string> lines;
        bool smaller;
    } cases[]{
        {"Quebra-cabeças", 0.85f, {"Quebra-cabeças"}, true},
        {"Quebra-cabeças", 0.55f, {"Quebra-", "cabeças"}, false},
        {"Autokorrektur-Biene", 0.85f, {"Autokorrektur-", "Biene"}, false},
    };
    for (const auto& [text, ofItsWidth, lines, smaller] : cases) {
        SCOPED_TRACE(fmt::format("{} at {}", text, ofItsWidth));
        probe.SetText(text);
        label.SetText(text);
        label.GetNode().SetWidth(probe.PreferredSize(1000).x * ofItsWidth);
        EXPECT_EQ(label.ShownLines(), lines);
        EXPECT_EQ(label.ShownSize() < label.style.size, smaller);
        EXPECT_GE(label.ShownSize(), label.style.minSize);
        EXPECT_FALSE(label.Overflows());
    }
}

TEST_F(DrawingTest, AButtonsLabelShrinksALittleBeforeItTakesASecondLine) {
    Label& label = theme::Text(canvas, "Label", {}, At::Sized(158, 42), theme::Font::Outlined, 23);
    label.style.oneLineDownTo = 15;
    const std::tuple<const char*, std::size_t, float> cases[]{
        {"Magic Word", 1, 23}, {"Волшебное слово", 1, 15}, {"Настройки приватности", 2, 15}};
    for (const auto& [text, lines, smallest] : cases) {
        label.SetText(text);
        EXPECT_EQ(label.ShownLines().size(), lines) << text;
        EXPECT_GE(label.ShownSize(), smallest) << text;
        EXPECT_FALSE(label.Overflows()) << text;
    }
}

TEST_F(DrawingTest, OnlyKnownTagsLeaveTheText) {
    const std::pair<const char*, const char*> cases[]{{"<b>a</b> <color=red>b</color>", "a b"},
                                                      {"<color=#ff00ff>open", "open"},
                                                      {"<egg> 1 < 2 </b>", "<egg> 1 < 2 </b>"},
                                                      {"<color=#12>x</color>", "<color=#12>x</color>"}};
    for (const auto& [markup, shown] : cases) EXPECT_EQ(engine::StyledText::Parse(markup).text, shown);
}

}  // namespace

// However wide the label, a Chinese or Japanese text takes lines of about one length rather than fill the first, and
// a word in Latin letters that opens a paragraph shares its line with what follows while any of it fits.
TEST_F(DrawingTest, ChineseAndJapaneseLinesAreBalancedAndALatinWordNeverOpensOneAlone) {
    Label& label = theme::Text(canvas, "Label", {}, At::Sized(400, 300));
    Label& probe = theme::Text(canvas, "Probe", {}, At::Sized(1000, 40));
    const auto width = [&](const std::string& text) {
        probe.SetText(text);
        return probe.PreferredSize(1000).x * label.ShownSize() / label.style.size;
    };
    for (const char* text :
         {"本当に宿題を食べたのに誰も信じない。", "やっとプライドと同じ高さのぼうしね。",
          "Tumbletta 会使用你设备上的部分数据来保存进度、展示广告并改进游戏。详情请参阅我们的隐私政策。"}) {
        label.SetText(text);
        for (float room = 140; room <= 400; room += 6) {
            label.GetNode().SetWidth(room);
            const std::vector<std::string> lines = label.ShownLines();
            SCOPED_TRACE(fmt::format("{} at {}: {}", text, room, engine::Join(lines, "/")));
            if (lines.size() < 2) continue;
            float widest = 0, last = width(lines.back());
            for (const std::string& line : lines) widest = std::max(widest, width(line));
            if (engine::Contains(text, "Tumbletta")) {
                EXPECT_TRUE(lines[0] != "Tumbletta " || width("Tumbletta 会") > room);
            } else {
                EXPECT_GE(last, widest / 2);
            }
        }
    }
}
