"""The pictures and sounds that the code names all exist. Takes the folder of the built art."""

import pathlib
import re
import sys
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
ART = pathlib.Path(sys.argv.pop(1))


def text_of(folder, *patterns):
    return "\n".join(file.read_text() for pattern in patterns for file in (ROOT / folder).rglob(pattern))


CODE = text_of("src", "*.h", "*.cpp")
DATA = text_of("assets/data", "*.csv") + text_of("tools/data", "*.py")
PICTURES = {str(file.relative_to(ART).with_suffix("")).lower() for file in ART.rglob("*.svg")}
SOUNDS = {file.stem for file in (ROOT / "assets/audio/sfx").glob("*.ogg")}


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

    # A name that is misspelt in a table, where the test above does not look, leaves its sound unused.
    def test_every_sound_is_used(self):
        self.assertEqual({name for name in SOUNDS if not re.search(rf'\b{name}\b', CODE + DATA)}, set())


if __name__ == "__main__":
    unittest.main()
