"""Faces, about 56 wide at scale 1, centred between the eyes."""

from .palette import *
from .props import drop, heart
from .shapes import *

_OPEN = ellipse(0, 0, 4.2, 5.4, INK, 0), circle(1.3, -2, 1.6, SNOW, 0)

# Each is the right eye.
EYES = {
    "open": _OPEN,
    "happy": line("M-5 2q5-8 10 0"),
    "closed": line("M-5 0q5 6 10 0"),
    "wide": (circle(0, -1, 7.5, SNOW, 2.4), at(0, -1, _OPEN, s=0.75)),
    "big": (ellipse(0, -1, 6, 7.2, INK, 0), circle(2, -3.5, 2.5, SNOW, 0), circle(-2, 2.5, 1.2, SNOW, 0)),
    "angry": (_OPEN, line("M-6-5l11-5")),
    "sad": (_OPEN, line("M-4-11l9 4", INK, 2.4)),
    "half": (path("M-4.5-1a4.5 5.5 0 0 0 9 0z", INK, 0), line("M-6-1.5h12", INK, 2.6)),
    "squeeze": line("M4-5l-8 5 8 4"),
    "cross": line("M-4-4l8 8m0-8l-8 8"),
    "heart": heart(0, 0, 0.62),
    "star": star(0, 0, 7.5, GOLD, 1.8),
    "lashes": (_OPEN, line("M3-3l4-3M4 0l4-1", INK, 1.8)),
    "shades": (path("M-13-5h23v4q0 9-10 9t-10-9h-3z", INK, 2), line("M-3 2l4-4", SNOW, 1.8, 0.7)),
}

MOUTHS = {
    "smile": line("M-5 7q5 6 10 0"),
    "open": path("M-5 5h10q0 8-5 8t-5-8z", TONGUE, 2.4),
    "laugh": inside(path("M-8 6h16q0 11-8 11t-8-11z", WINE.deep, 2.4), circle(0, 17, 6, TONGUE, 0)),
    "grin": path("M-9 7h18q-1 8-9 8t-9-8z", SNOW, 2.4),
    "cat": line("M-7 7q3.5 5 7 0q3.5 5 7 0", INK, 2.4),
    "o": ellipse(0, 10, 3.5, 4.5, TONGUE, 2.4),
    "flat": line("M-4 9h8"),
    "frown": line("M-5 11q5-6 10 0"),
    "wavy": line("M-8 10q2-4 4 0t4 0t4 0t4 0", INK, 2.2),
    "smirk": line("M-4 9q7 3 10-3"),
    "tongue": (path("M-2 9v3a3.5 3.5 0 0 0 7 0v-4z", TONGUE, 2), line("M-6 7q6 4 12 0", INK, 2.6)),
    "fangs": (mirror(poly("2 9 7 8 5 14", SNOW, 1.6)), line("M-8 7q8 4 16 0", INK, 2.6)),
    "teeth": (box(0, 11, 8, 7, 1.5, SNOW, 2), line("M-7 6q7 3 14 0M0 8v6", INK, 2)),
    "beak": path("M-6 5q6-4 12 0l-6 8z", ORANGE, 2.4),
    "none": (),
}

# Mood: left eye, right eye, mouth.
MOODS = {
    "smile": ("open", "open", "smile"),
    "happy": ("happy", "happy", "open"),
    "wink": ("open", "happy", "open"),
    "laugh": ("squeeze", "squeeze", "laugh"),
    "cute": ("big", "big", "cat"),
    "calm": ("closed", "closed", "smile"),
    "sleepy": ("closed", "closed", "o"),
    "surprised": ("wide", "wide", "o"),
    "angry": ("angry", "angry", "frown"),
    "evil": ("angry", "angry", "fangs"),
    "sad": ("sad", "sad", "frown"),
    "cry": ("sad", "sad", "wavy"),
    "worried": ("wide", "wide", "wavy"),
    "bored": ("half", "half", "flat"),
    "smug": ("half", "half", "smirk"),
    "silly": ("wide", "open", "tongue"),
    "dizzy": ("cross", "cross", "wavy"),
    "strain": ("squeeze", "squeeze", "wavy"),
    "love": ("heart", "heart", "open"),
    "star": ("star", "star", "laugh"),
    "cool": ("shades", "shades", "smirk"),
    "lady": ("lashes", "lashes", "smile"),
}

_UNMIRRORED_EYES = ("open", "wide", "big")  # Their glints must point the same way.


def eye(x, y, kind="open", s=1):
    return at(x, y, EYES[kind], s=s)


def face(x, y, mood="smile", s=1, mouth=None, gap=13, cheeks=True, rot=0):
    left, right, usual_mouth = MOODS[mood]
    return at(
        x, y,
        cheeks and mirror(ellipse(gap + 9, 8, 6, 3.6, BLUSH, 0, 0.6)),
        at(-gap, 0, EYES[left] if left in _UNMIRRORED_EYES else flip(EYES[left])),
        eye(gap, 0, right),
        MOUTHS[mouth or usual_mouth],
        mood == "cry" and drop(gap + 4, 11, 0.55),
        s=s, rot=rot)
