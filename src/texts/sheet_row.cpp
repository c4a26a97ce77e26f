/*
 * Turns a source row of the text sheet into named cells with their outer white space cut off, and
 * reads them back by index or column name. kColumns ties these together: its order is that of the
 * source cells and of the indexes, and its names are the column IDs. The views that the getters
 * return point into the row, so they last only while its cells stay unchanged.
 */
#include "texts/sheet_row.h"

#include <algorithm>

#include "engine/core/strings.h"

namespace SheetTables {
namespace {

struct Column {
    std::string_view name;
    std::string SheetRow::*cell;
};

// A column added, moved or left out here shifts the meaning of the indexes after it.
constexpr std::array<Column, kColumnCount> kColumns{{
    {"text", &SheetRow::_text},
    {"English", &SheetRow::_English},
    {"Spanish", &SheetRow::_Spanish},
    {"French", &SheetRow::_French},
    {"Portuguese", &SheetRow::_Portuguese},
    {"Russian", &SheetRow::_Russian},
    {"ChineseSimplified", &SheetRow::_ChineseSimplified},
    {"ChineseTraditional", &SheetRow::_ChineseTraditional},
    {"Japanese", &SheetRow::_Japanese},
    {"German", &SheetRow::_German},
    {"Italian", &SheetRow::_Italian},
    {"Korean", &SheetRow::_Korean},
    {"Thai", &SheetRow::_Thai},
    {"Malay", &SheetRow::_Malay},
}};

constexpr std::u32string_view kWhiteSpace =
    U" \t\n\v\f\r\x85\u00a0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008\u2009\u200a"
    U"\u2028\u2029\u202f\u205f\u3000";

}  // namespace

std::string_view TrimWhiteSpace(std::string_view text) {
    // With these starting values, a text of white space alone leaves begin above end and comes out
    // empty. For " a b " begin becomes 1 and end 4, giving "a b".
    std::size_t begin = text.size();
    std::size_t end = 0;
    for (std::size_t position = 0; position < text.size();) {
        const std::size_t start = position;
        if (kWhiteSpace.find(engine::NextCodePoint(text, position)) == std::u32string_view::npos) {
            begin = std::min(begin, start);
            end = position;
        }
    }
    return begin < end ? text.substr(begin, end - begin) : std::string_view();
}

SheetRow::SheetRow(const SourceRow& source) {
    for (std::size_t i = 0; i < kColumns.size(); ++i) {
        this->*kColumns[i].cell = TrimWhiteSpace(source.cells[i]);
    }
}

std::string_view SheetRow::GetStringDataByIndex(int index) const {
    if (index < 0 || index >= kColumnCount) {
        return {};
    }
    return this->*kColumns[static_cast<std::size_t>(index)].cell;
}

std::string_view SheetRow::GetStringData(std::string_view colID) const {
    const auto column = std::ranges::find(kColumns, colID, &Column::name);
    // An unknown name yields kColumnCount, which the index check turns into an empty view.
    return GetStringDataByIndex(static_cast<int>(column - kColumns.begin()));
}

std::string SheetRow::ToString() const {
    std::string text;
    for (const auto& [name, cell] : kColumns) {
        text.append("{").append(name).append(" : ").append(this->*cell).append("} ");
    }
    return text;
}

}  // namespace SheetTables
