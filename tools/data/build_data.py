#!/usr/bin/env python3
"""Makes the game's data asset, theVorpix.json, from the sheets in assets/data and assets/texts."""

import argparse
import json
from pathlib import Path

import economy
import machines
from layout import GROUPS, complete
from sheets import ASSETS, LANGUAGES, TEXT_COLUMNS, TEXT_SHEETS, read, text_sheet, write_if_changed


def languages():
    keys = {row["id"].lower(): row["id"] for row in text_sheet("Game")}
    for name in LANGUAGES:
        yield dict(localization=name, localization_key=keys[f"popup_settings_language_{name.lower()}"],
                   flagPath=f"Flags/{name}", available="TRUE")


def localization():
    for sheet in TEXT_SHEETS:
        for row in text_sheet(sheet):
            yield dict(key=row["id"], **{column: row[column].strip() for column in TEXT_COLUMNS})


def whole_words():
    for row in read(ASSETS / "texts" / "whole_words.csv"):
        yield dict(language=row["language"], word=row["word"])


def datamodel():
    """A list is worked out by a function or written row by row in assets/data/rows; otherwise it is empty."""
    makers = machines.LISTS | economy.LISTS | {"Languages": languages, "Localization": localization, "WholeWord": whole_words}
    lists = {name: make() for name, make in makers.items()}
    lists |= {sheet.stem: read(sheet) for sheet in (ASSETS / "data" / "rows").glob("*.csv")}
    model = {group: {name: [complete(name, fields, row) for row in lists.pop(name, [])]
                     for name, fields in layouts.items()}
             for group, layouts in GROUPS.items()}
    if lists:
        raise ValueError(f"the data has no list named {min(lists)}")
    return model


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="the folder to write to")
    folder = parser.parse_args().out
    write_if_changed(folder / "theVorpix.json", json.dumps(datamodel(), ensure_ascii=False, separators=(",", ":")))


if __name__ == "__main__":
    main()
