"""The pictures, sounds and texts that the code names all exist. Takes the folder of the built art."""

import pathlib
import re
import sys
import unittest

from sheets import TEXT_SHEETS, text_sheet

ROOT = pathlib.Path(__file__).resolve().parents[2]
ART = pathlib.Path(sys.argv.pop(1))


def text_of(folder, *patterns):
    return "\n".join(file.read_text() for pattern in patterns for file in (ROOT / folder).rglob(pattern))


CODE = text_of("src", "*.h", "*.cpp")
DATA = text_of("assets/data", "*.csv") + text_of("tools/data", "*.py")
PICTURES = {str(file.relative_to(ART).with_suffix("")).lower() for file in ART.rglob("*.svg")}
SOUNDS = {file.stem for file in (ROOT / "assets/audio/sfx").glob("*.ogg")}
TEXTS = {row["id"].lower() for sheet in TEXT_SHEETS for row in text_sheet(sheet)}

# The code takes a text's key as one of these types, so that its literals can be told from other names.
KEY_TYPE = r"(?:theme::)?Words|TextKey"
LITERAL = r'"(?:[^"\\\n]|\\.)*"'
CHARACTER = r"'(?:[^'\\\n]|\\.)*'"
COMMENT = re.compile(rf"{LITERAL}|{CHARACTER}|//[^\n]*|/\*.*?\*/", re.S)
PIECE = re.compile(rf"{LITERAL}|{CHARACTER}|[()\[\]{{}},;]")
OPENING, CLOSING = "([{", ")]}"


def without_comments(code):
    return COMMENT.sub(lambda token: " " if token.group().startswith("/") else token.group(), code)


def parts_of(code, start):
    """The parts, between top-level commas, inside the bracket that opens at `start`."""
    depth, parts, begin = 0, [], start + 1
    for piece in PIECE.finditer(code, start):
        if piece.group() in OPENING:
            depth += 1
        elif piece.group() in CLOSING:
            depth -= 1
            if depth == 0:
                return parts + [code[begin:piece.start()]]
        elif piece.group() == "," and depth == 1:
            parts.append(code[begin:piece.start()])
            begin = piece.end()
    return parts


def keys_in(expression):
    """As patterns, the keys that an expression gives by literals of its own, not by those inside a call or a brace.
    A literal that + joins to more is only part of a key."""
    found, depth = [], 0
    for piece in PIECE.finditer(expression):
        if piece.group() in OPENING:
            depth += 1
        elif piece.group() in CLOSING:
            depth -= 1
        elif depth == 0 and re.fullmatch(r'"\w+"', piece.group()):
            before, after = expression[:piece.start()].rstrip(), expression[piece.end():].lstrip()
            found.append(("" if before.endswith("+") else "^") + re.escape(piece.group()[1:-1].lower())
                         + ("" if after.startswith("+") else "$"))
    return found


def keys_passed(code):
    """Literals given where a function, constructor or lambda takes a key."""
    calls = [(call, parts_of(code, call.end() - 1))
             for call in re.finditer(r"\b(\w+)\s*(?:<\s*(\w+)\s*>)?\s*\(", code)]
    lambdas = [(name, parts_of(code, name.end() - 1)) for name in re.finditer(r"\b(\w+)\s*=\s*\[[^\]]*\]\s*\(", code)]
    takers = {}
    for name, parameters in calls + lambdas:
        for index, parameter in enumerate(parameters):
            if re.match(rf"\s*(const\s+)?({KEY_TYPE})\s*&?\s*\w+\s*(=|$)", parameter):
                takers.setdefault(name.group(1), set()).add(index)
    keys = []
    for call, arguments in calls:
        # Add<LocalizeMe>(...) builds what it names.
        taker = takers.get(call.group(2)) or takers.get(call.group(1), ())
        keys += [key for index in taker if index < len(arguments) for key in keys_in(arguments[index])]
    return keys


def keys_held(code):
    """Literals that fill a variable, field or array of keys."""
    keys = []
    for constant in re.finditer(rf"\b(?:{KEY_TYPE})\s+\w+\s*=\s*({LITERAL})\s*;", code):
        keys += keys_in(constant.group(1))
    for constant in re.finditer(rf"(?:<\s*(?:{KEY_TYPE})\b[^>]*>|\b(?:{KEY_TYPE}))\s+\w+(?:\[\w*\])?\s*=?\s*\{{", code):
        keys += [key for part in parts_of(code, constant.end() - 1) for key in keys_in(part)]
    fields = set(re.findall(rf"\b(?:{KEY_TYPE})\s+(\w+)\s*(?:=[^;]*)?;", code))
    for field in re.finditer(rf"\.(?:{'|'.join(fields)})\s*=(?!=)", code):
        keys += [key for part in parts_of("(" + code[field.end():], 0)[:1] for key in keys_in(part)]
    return keys


def keys_in_rows(code):
    """Literals in the rows of a table whose struct, one of plain fields, holds a key among them."""
    keys = []
    for struct in re.finditer(r"\bstruct\s+(\w+)\s*\{([^{}()]*)\}", code):
        fields = [field for field in struct.group(2).split(";") if field.strip()]
        places = [index for index, field in enumerate(fields) if re.fullmatch(rf"\s*(?:{KEY_TYPE})\s+\w+\s*", field)]
        name = struct.group(1)
        tables = rf"\b{name}\s+\w+\[\w*\]\s*=?\s*\{{|<\s*{name}\s*,[^>]*>\s*\w+\s*=?\s*\{{\s*\{{"
        for table in re.finditer(tables, code) if places else ():
            for row in parts_of(code, table.end() - 1):
                cells = parts_of(row, row.index("{")) if "{" in row else []
                keys += [key for place in places if place < len(cells) for key in keys_in(cells[place])]
    return keys


def text_keys(code):
    """As patterns, the keys that the code asks for by literals."""
    code = without_comments(code)
    return keys_passed(code) + keys_held(code) + keys_in_rows(code)


class Names(unittest.TestCase):
    def test_every_picture_that_the_code_names_is_drawn(self):
        folders = "|".join({picture.split("/")[0] for picture in PICTURES})
        # Art has lower-case names, unlike templates. A name that the code goes on to complete need only begin one.
        named = re.findall(rf'"((?i:{folders})/(?:\w+/)*[a-z0-9_]+)(\{{|"\s*\+|")', CODE)
        self.assertGreater(len(named), 100)
        missing = {name for name, ending in named
                   if not any(picture == name.lower() or (ending != '"' or name.endswith("_"))
                              and picture.startswith(name.lower()) for picture in PICTURES)}
        self.assertEqual(missing, set())

    def test_every_sound_that_the_code_names_is_made(self):
        named = set(re.findall(r'(?:Play(?:Sound|Sfx|UniqueSfx)\("|"Audio/SFX/|[sS]fxName\w* = ")([\w-]+)"', CODE))
        self.assertGreater(len(named), 10)
        self.assertEqual(named - SOUNDS, set())

    def test_every_text_that_the_code_asks_for_is_written(self):
        keys = text_keys(CODE)
        self.assertGreater(len(keys), 150)
        self.assertEqual({key for key in keys if not any(re.search(key, text) for text in TEXTS)}, set())

    # A name that is misspelt in a table, where the test above does not look, leaves its sound unused.
    def test_every_sound_is_used(self):
        self.assertEqual({name for name in SOUNDS if not re.search(rf'\b{name}\b', CODE + DATA)}, set())


if __name__ == "__main__":
    unittest.main()
