#!/usr/bin/env python3
"""Makes the compiled-in text tables, sheet_tables.h and sheet_tables.cpp, from the sheets in assets/texts."""

import argparse
import json
from pathlib import Path

from sheets import TEXT_COLUMNS, TEXT_TABLES, text_sheet, write_if_changed

FILE = """// Made by tools/data/build_tables.py from assets/texts. Do not edit.
{top}

namespace SheetTables {{
{body}
}}  // namespace SheetTables
"""

DECLARATION = """
struct {table}Sheet {{
    enum class rowIds : std::int32_t {{
{ids}
    }};
    static std::span<const SourceRow> Source();
}};
using {table} = SheetTable<{table}Sheet>;
using {table}Row = {table}::Row;
"""

DEFINITION = """
std::span<const SourceRow> {table}Sheet::Source() {{
    static constexpr SourceRow rows[] = {{
{rows}
    }};
    return rows;
}}
"""


def literal(text):
    # A question mark is escaped so that two of them never read as a trigraph.
    return json.dumps(text, ensure_ascii=False).replace("??", r"?\?")


def declaration(table):
    return DECLARATION.format(table=table, ids="\n".join(f"        {row['id']}," for row in text_sheet(table)))


def definition(table):
    def source_row(row):
        cells = ", ".join(literal(row[column]) for column in TEXT_COLUMNS)
        return f"        {{{literal(row['id'])}, {{{cells}}}}},"

    return DEFINITION.format(table=table, rows="\n".join(map(source_row, text_sheet(table))))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="the folder to write to")
    folder = parser.parse_args().out
    for name, top, section in (("sheet_tables.h", '#pragma once\n\n#include "texts/sheet_table.h"', declaration),
                               ("sheet_tables.cpp", '#include "texts/sheet_tables.h"', definition)):
        write_if_changed(folder / name, FILE.format(top=top, body="".join(map(section, TEXT_TABLES))))


if __name__ == "__main__":
    main()
