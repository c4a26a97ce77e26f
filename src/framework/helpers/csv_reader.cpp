/*
 * Turns CSV text into rows of UTF-8 fields in one pass over its code points. Parse tracks whether
 * it is inside quotes and gathers characters in Table, whose EndField and EndRow move them on into
 * the row and the rows. Finish deals with the final character, so that a last line needs no line
 * break.
 */
#include "framework/helpers/csv_reader.h"

#include "engine/core/strings.h"

namespace OrvelFramework {
namespace {

bool IsLineBreak(char32_t c) {
    return c == '\n' || c == '\r';
}

bool IsWhiteSpace(char32_t c) {
    constexpr std::u32string_view kSpaces = U" \t\n\v\f\r\u0085\u00a0\u1680\u2028\u2029\u202f\u205f\u3000";
    return kSpaces.find(c) != std::u32string_view::npos || (c >= U'\u2000' && c <= U'\u200a');
}

struct Table {
    void EndField() { row.push_back(engine::ToUtf8(std::exchange(field, {}))); }
    // The open field goes in first, so "a," gives two fields, "a" and an empty one.
    void EndRow() {
        EndField();
        rows.push_back(std::exchange(row, {}));
    }

    std::vector<CsvReader::Row> rows;
    CsvReader::Row row;
    std::u32string field;
};

// The text's last character ends the row, and a quote there opens nothing.
void Finish(Table& table, char32_t last, bool quoted) {
    if (quoted) {
        if (last != '"') table.field += last;
    } else if (IsWhiteSpace(last) && table.row.empty() && table.field.empty()) {
        // A text of one space yields no row.
        return;
    } else if (last == ',') {
        table.EndField();
    } else if (!IsLineBreak(last)) {
        table.field += last;
    }
    table.EndRow();
}

}  // namespace

std::vector<CsvReader::Row> CsvReader::Parse(std::string_view text) {
    // As code points, a space such as U+3000 is one character to compare, not three bytes.
    const std::u32string characters = engine::ToCodePoints(text);
    Table table;
    bool quoted = false;
    bool skipSpace = false;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const char32_t c = characters[i];
        if (skipSpace && IsWhiteSpace(c)) continue;
        skipSpace = false;

        if (i + 1 == characters.size()) {
            Finish(table, c, quoted);
        } else if (c == '"' && quoted && characters[i + 1] == '"') {
            table.field += characters[++i];
        } else if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && c == ',') {
            table.EndField();
        } else if (!quoted && IsLineBreak(c)) {
            table.EndRow();
            // In "a\r\nb" the \r ends the row and the \n is then skipped, so the pair ends one
            // row, not two.
            skipSpace = true;
        } else {
            table.field += c;
        }
    }
    return std::move(table.rows);
}

}  // namespace OrvelFramework
