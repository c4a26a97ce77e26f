/*
 * Compares the built-in tables with fixed row counts, names and positions, then tries row lookup
 * by name and by id, and cell lookup by column. The tables are shared instances that the tests
 * only read. A failed row lookup must return null and log one error, so the fixture gathers error
 * lines for the tests to compare.
 */
#include "texts/sheet_tables.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace SheetTables {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class SheetTablesTest : public testing::Test {
protected:
    const Game& game = Game::Instance();
    std::vector<std::string> errors;
    // Keeps only lines of level Error, copied because the view may not outlast the call. Declared
    // after errors, the listener is destroyed before the vector it writes to.
    engine::log::Listener listener{[this](engine::log::Level level, std::string_view line) {
        if (level == engine::log::Level::Error) {
            errors.emplace_back(line);
        }
    }};
};

// The two ASSERTs return from this helper before front(), back() or an index can reach past a
// short vector. They leave only the helper, so the tables after a failing one are still checked.
template <class Table>
void ExpectRows(std::size_t count, std::string_view firstName, std::string_view lastName, typename Table::rowIds last) {
    SCOPED_TRACE(firstName);
    const Table& table = Table::Instance();
    ASSERT_EQ(table.Rows.size(), count);
    ASSERT_EQ(table.rowNames.size(), count);
    EXPECT_EQ(table.rowNames.front(), firstName);
    EXPECT_EQ(table.rowNames.back(), lastName);
    // Addresses are compared, not contents: the lookup must return the row stored in Rows itself,
    // not one with equal text.
    EXPECT_EQ(table.GetRow(last), &table.Rows.back());
    for (std::size_t i = 0; i < count; ++i) {
        // This also catches a name used twice in a table, since one lookup cannot return the
        // addresses of two rows.
        EXPECT_EQ(Table::Instance().GetRow(table.rowNames[i]), &table.Rows[i]);
    }
}

TEST_F(SheetTablesTest, IdsNamesAndRowsOfEveryTableAgree) {
    ExpectRows<Game>(397, "main_menu_machine_ui_collection_button", "UI_TapToContinue", Game::rowIds::UI_TapToContinue);
    ExpectRows<Hats>(73, "HAT_000_name", "HAT_033_description", Hats::rowIds::HAT_033_description);
    ExpectRows<World001>(229, "MACHINE_0001_name", "TOY_1107_description", World001::rowIds::TOY_1107_description);
    ExpectRows<World002>(227, "MACHINE_0002_name", "TOY_2107_description", World002::rowIds::TOY_2107_description);
    ExpectRows<World003>(227, "MACHINE_0003_name", "TOY_3107_description", World003::rowIds::TOY_3107_description);
    ExpectRows<World004>(227, "MACHINE_0004_name", "TOY_4107_description", World004::rowIds::TOY_4107_description);
    ExpectRows<World005>(227, "MACHINE_0005_name", "TOY_5107_description", World005::rowIds::TOY_5107_description);
}

TEST_F(SheetTablesTest, ANameIsCaseSensitiveMayBePaddedAndMayBeAnIndex) {
    // These two names differ only in case and belong to different rows, so a lookup that ignored
    // case would get one of them wrong.
    EXPECT_EQ(game.GetRow("to_be_continued"), &game.Rows[388]);
    EXPECT_EQ(game.GetRow("To_Be_Continued"), &game.Rows[393]);
    EXPECT_EQ(game.GetRow("  COIN\n"), game.GetGenRow(Game::rowIds::COIN));
    // A text that is a whole number is taken as a row index. A plus sign and surrounding spaces
    // are allowed, so " +5 " also leads to Rows[5].
    EXPECT_EQ(game.GetRow("5"), game.GetRow(Game::rowIds::popup_tutorial_call_to_action));
    EXPECT_EQ(game.GetRow(" +5 "), &game.Rows[5]);

    const ISheetTable& anyTable = game;
    EXPECT_EQ(anyTable.GetGenRow("game_title")->GetStringData("English"), "Tumbletta");
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(SheetTablesTest, AMissingRowIsNullAndLogged) {
    // Among these are a name from another table, 397, which is one past the last index of 396, and
    // a number too large for 32 bits.
    for (const std::string name : {"TO_BE_CONTINUED", "HAT_000_name", "397", "-1", "99999999999", "", " ", "COIN,"}) {
        errors.clear();
        EXPECT_EQ(game.GetRow(name), nullptr);
        EXPECT_THAT(errors, ElementsAre(name + " is not a member of the rowIds enumeration."));
    }

    errors.clear();
    // An id outside the table is reported in other words than an unknown name, and only the start
    // of that message is fixed here.
    EXPECT_EQ(game.GetRow(Game::rowIds{397}), nullptr);
    EXPECT_EQ(game.GetGenRow(Game::rowIds{-1}), nullptr);
    EXPECT_THAT(errors, ElementsAre(StartsWith("397 not found: "), StartsWith("-1 not found: ")));
}

TEST_F(SheetTablesTest, ARowTrimsItsCellsAndAnswersByColumn) {
    // The cells stand in column order. Trimming covers the no-break space and the wide ideographic
    // space as well, but leaves inner line breaks: "a\nb \n" becomes "a\nb".
    const HatsRow row(
        {"id", {"  ", "a\nb \n", "es", "\u00a0fr", "pt", "ru", "zh", "tw", "ja\u3000", "de", "it", "ko", "th", "ms"}});

    EXPECT_EQ(row.ToString(),
              "{text : } {English : a\nb} {Spanish : es} {French : fr} {Portuguese : pt} {Russian : ru} "
              "{ChineseSimplified : zh} {ChineseTraditional : tw} {Japanese : ja} {German : de} {Italian : it} "
              "{Korean : ko} {Thai : th} {Malay : ms} ");
    EXPECT_EQ(row._German, "de");
    EXPECT_EQ(row.GetStringData("Thai"), "th");
    EXPECT_EQ(row[row.Length() - 1], "ms");
    // An index outside the row, on either side, gives an empty text and not an error.
    EXPECT_EQ(row[row.Length()], "");
    EXPECT_EQ(row[-1], "");
    // Column names must match exactly: another case, a leading underscore or a trailing space
    // finds nothing.
    for (const char* column : {"english", "_English", "English ", ""}) {
        EXPECT_EQ(row.GetStringData(column), "") << column;
    }
}

}  // namespace
}  // namespace SheetTables
