"""Reading the CSV sheets under assets/, and writing what is made from them."""

import csv
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"
LANGUAGES = ("English Spanish French Portuguese Russian ChineseSimplified ChineseTraditional Japanese German Italian "
             "Korean Thai Malay").split()
TEXT_COLUMNS = ["text", *LANGUAGES]
TEXT_TABLES = ["Game", "Hats", "World001", "World002", "World003", "World004", "World005"]
# The game reads the texts of every sheet from its data; the compiled-in tables, whose rows are fixed, leave this out.
TEXT_SHEETS = [*TEXT_TABLES, "Data_Only"]


def read(path):
    with open(path, encoding="utf-8", newline="") as file:
        reader = csv.DictReader(file)
        rows = []
        for row in reader:
            if None in row or None in row.values():
                raise ValueError(f"{path}:{reader.line_num}: expected {len(reader.fieldnames)} cells")
            rows.append(row)
        return rows


def data_sheet(name):
    return read(ASSETS / "data" / f"{name}.csv")


def text_sheet(name):
    return read(ASSETS / "texts" / f"{name.lower()}.csv")


def seconds(duration):
    """The seconds in "1:30:00"."""
    hours, minutes, rest = map(int, duration.split(":"))
    return (hours * 60 + minutes) * 60 + rest


def write_if_changed(path, text):
    """Leaves an equal file alone, so that nothing that depends on it is rebuilt."""
    if not path.exists() or path.read_text(encoding="utf-8") != text:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")
