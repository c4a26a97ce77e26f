"""What the mothers of this world wear, carry and stand on."""

from kit import *


def pearls(x, y, half_width=16, sag=7):
    steps = (-1, -0.66, -0.33, 0, 0.33, 0.66, 1)
    return dots([(x + t * half_width, y + sag * (1 - t * t)) for t in steps], 3.3, SNOW, 1.8)


def curler(x, y, fill=PINK, rot=0):
    return at(x, y, box(0, 0, 17, 11, 4, fill, 2.6), line("M-3-3v6M3-3v6", INK, 1.6, 0.5), rot=rot)


def chick(x, y, s=1, fill=YELLOW, mood="smile"):
    return at(x, y, mirror(ellipse(13, 3, 6, 4, fill, 3, rot=30)), line("M0-13l-3-5m3 5l3-5"),
              circle(0, 0, 13, fill, 3.5), face(0, -2, mood, 0.5, "beak", 11), s=s)


def blossom(x, y, s=1, fill=PINK):
    """Five round petals: reads as a flower even when small."""
    return at(x, y, merge(around(5, circle(0, -6.5, 4.8, fill.mid)), w=2.4), circle(0, 0, 3.6, GOLD, 1.8), s=s)


def snore(x, y):
    return letters(x, y, "Z", 8, BLUE.dark, 2.6, 2), letters(x + 12, y - 11, "Z", 11, BLUE.dark, 3, 2)


def flowerpot(x, y, s=1, fill=COPPER):
    return at(x, y, path("M-21-8h42l-5 22h-32z", fill), box(0, -10, 50, 11, 4, fill), s=s)


def meadow():
    """The floating turf that every toy of the wishing garden stands on."""
    return (path("M-38 44q6 12 20 10q18 10 36 0q14 2 20-10z", BROWN),
            path("M-42 42q0-8 42-8t42 8q0 7-10 5q-8 6-16 1q-8 6-16 1q-8 5-16-1q-8 5-16-1q-10 2-10-5z", GREEN, 3.5),
            blossom(-33, 38, 0.6, WHITE), blossom(33, 38, 0.6))
