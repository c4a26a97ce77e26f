"""A round stroke alphabet for the few signs and logos that are part of a picture."""

from .palette import INK
from .shapes import at, group, line, merge

_OVAL = "M0-7q4.5 0 4.5 7t-4.5 7t-4.5-7t4.5-7z"
_BOWL = "M-4 7v-14h4a4 4 0 0 1 0 8h-4"
_GLYPHS = {
    "A": "M-5 7l5-14 5 14M-3 3h6", "B": "M-4 0h4a3.5 3.5 0 0 0 0-7h-4v14h5a3.5 3.5 0 0 0 0-7z",
    "C": "M4-6c-12-6-12 18 0 12", "D": "M-4-7v14c12 1 12-15 0-14z", "E": "M4-7h-8v14h8M-4 0h6",
    "F": "M4-7h-8v14M-4 0h6", "G": "M3-6c-11-6-11 17 1.5 12v-5h-3", "H": "M-4-7v14M4-7v14M-4 0h8",
    "I": "M0-7v14M-2.5-7h5M-2.5 7h5", "J": "M3-7v10a3.5 4 0 0 1-7 0", "K": "M-4-7v14M4-7l-7 7 7 7",
    "L": "M-4-7v14h8", "M": "M-5 7v-14l5 9 5-9v14", "N": "M-4 7v-14l8 14v-14", "O": _OVAL, "P": _BOWL,
    "Q": _OVAL + "M1 3l4 5", "R": _BOWL + "M0 1l4 6", "S": "M3.5-6c-8-4-10 4-3.5 6s4.5 10-4 6",
    "T": "M-5-7h10M0-7v14", "U": "M-4-7v10a4 4 0 0 0 8 0v-10", "V": "M-5-7l5 14 5-14",
    "W": "M-5.5-7l2 14 3.5-9 3.5 9 2-14", "X": "M-4-7l8 14M4-7l-8 14", "Y": "M-4.5-7l4.5 8 4.5-8M0 1v6",
    "Z": "M-4-7h8l-8 14h8", "0": _OVAL, "1": "M-3-4l4-3v14", "2": "M-4-4c1-5 11-4 7 3l-7 8h8",
    "3": "M-4-6c9-4 10 6 3 6c8 0 6 10-3 6", "4": "M2 7v-14l-7 10h10", "5": "M4-7h-7l-1 6c11-3 11 11 0 7.5",
    "6": "M2-7q-6 3-6 10a4 4 0 1 0 0-.1", "7": "M-4-7h8l-6 14", "9": "M-2 7q6-3 6-10a4 4 0 1 0 0 .1",
    "8": "M0-1a3 3 0 1 1 .1 0a4 4 0 1 1-.1 0", "!": "M0-7v8M0 7v.1", "?": "M-4-4c1-6 13-2 5 3l-1 2M0 7v.1",
    "+": "M-4 0h8M0-4v8", "-": "M-3 0h6", "=": "M-4-2.5h8M-4 2.5h8", ".": "M0 7v.1", ":": "M0-3v.1M0 4v.1",
    "#": "M-1-6l-2 12M3-6l-2 12M-5-2h10M-5 2.5h10", "%": "M4-7l-8 14M-3.5-5v.1M3.5 5v.1",
    "<": "M3-5l-7 5 7 5", ">": "M-3-5l7 5-7 5", "/": "M3-7l-6 14", " ": "",
    "$": "M3.5-5c-8-3-10 3-3.5 5s4.5 8-4 5M0-8v16", "@": "M2.5 0a2.5 2.5 0 1 0 0 .1q3 5 3.5-1c-1-9-13-7-12 2q1 6 8 6",
}
_HEIGHT = 14
_ADVANCE = 13


def letters(x, y, text, height=14, colour=INK, w=3, rim=0, rot=0):
    """Centred capitals, digits and signs; `rim` gives them an outline."""
    start = -(len(text) - 1) * _ADVANCE / 2
    strokes = group(at(start + i * _ADVANCE, 0, line(_GLYPHS[c], colour, w)) for i, c in enumerate(text.upper()))
    return at(x, y, merge(strokes, w=rim) if rim else strokes, s=height / _HEIGHT, rot=rot)
