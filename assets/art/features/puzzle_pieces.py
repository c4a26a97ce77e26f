"""The covers that hide a puzzle picture until its pieces are won."""

from kit import *
from motifs.treasure import jigsaw


def _tile(fill):
    return box(0, 0, 120, 120, 0, fill.deep, 0), box(0, 0, 114, 114, 10, fill, 0)


@picture("Puzzles/cover", 120, 120)
def cover():
    return _tile(VIOLET), fade(0.25, tint(SNOW, jigsaw(-2, 2, 1.1)))


@picture("Puzzles/cover_ready", 120, 120)
def cover_ready():
    return _tile(GOLD), jigsaw(-2, 2, 1.2, PINK), sparkle(36, -36, 1.3, SNOW)


@picture("Puzzles/frame", 96, 96, slices=(28, 28, 28, 28))
def frame():
    return limb("M-30-40h60q10 0 10 10v60q0 10-10 10h-60q-10 0-10-10v-60q0-10 10-10z", GOLD, 9, 3)
