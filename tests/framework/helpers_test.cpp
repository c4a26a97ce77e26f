/*
 * Tests three helpers: the CSV parser on small texts, the layout fitters on a nested canvas, and
 * the scene singleton with a duplicate. The last two need a Step before their effect shows.
 */
#include "framework/helpers/csv_reader.h"
#include "framework/helpers/layout_fitters.h"
#include "framework/helpers/scene_singleton.h"
#include "support/engine_test.h"

namespace {

TEST(CsvReaderTest, SplitsRowsAndFields) {
    using Rows = std::vector<std::vector<std::string>>;
    // Quotes may open in mid-field and are dropped, a doubled quote inside them stands for one,
    // and an unclosed one runs to the end of the text. Blank lines after a row vanish, but one
    // before the first row counts as an empty row.
    const std::pair<const char*, Rows> cases[]{
        {"a,b\r\nc,d", {{"a", "b"}, {"c", "d"}}},
        {"a,b\n", {{"a", "b"}}},
        {"a,b\r\n", {{"a", "b"}}},
        {"a,", {{"a", ""}}},
        {"\"x\"\"y\"", {{"x\"y"}}},
        {"ab\"c,d\"e", {{"abc,de"}}},
        {"\"a\nb\",é", {{"a\nb", "é"}}},
        {" a \n\n \u00a0b", {{" a "}, {"b"}}},
        {"a,\"b,c", {{"a", "b,c"}}},
        {"\na", {{""}, {"a"}}},
        {"\n", {}},
        {"", {}},
    };
    for (const auto& [text, rows] : cases) EXPECT_EQ(OrvelFramework::CsvReader::Parse(text), rows) << text;
}

using FrameworkHelpersTest = EngineTest;

TEST_F(FrameworkHelpersTest, LayoutFittersMeasureTheirAncestors) {
    Node& page = NewCanvas().AddChild("Page").SetSize({400, 800});
    Node& cells = page.AddChild("Viewport").SetSize({10, 20}).AddChild("Content").AddChild("Cells");
    auto& grid = cells.Add<engine::Grid>(engine::Grid::Settings{.spacing = {2, 4}, .padding = Margins::All(5)});
    cells.Add<Calcule>().Grid = grid;
    cells.Add<AutoHeight>().layoutElementComponent = cells;
    Step();

    // The 400 x 800 page counts, not the small viewport: half its height gives 400 x 400, less
    // padding of 10 each way and spacing of 2 and 4.
    EXPECT_EQ(grid.settings.cell, Vec2(388, 386));
    EXPECT_EQ(cells.Size().y, 20);
    EXPECT_EQ(Calcule::CellSize({800, 400}, {1920, 1080}, {}), Vec2(400, 400));
}

TEST_F(FrameworkHelpersTest, ASecondSceneSingletonRemovesItself) {
    struct Only : OrvelFramework::OrvelCloud::Utils::Singleton<Only> {};
    const Ref<Only> first = Only::Instance();
    // Instance has already supplied the first, so this one is the duplicate and is gone after a
    // Step.
    const Ref<Only> second = NewNode().Add<Only>();
    Step();

    EXPECT_EQ(first.Get(), &Only::Instance());
    EXPECT_FALSE(second);
}

}  // namespace
