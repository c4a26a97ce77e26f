"""Small things that the toys of the internet hold, wear or give off."""

from kit import *


def signal(x, y, s=1, fill=BLUE, rot=0):
    """Two radio waves that rise from a point."""
    return at(x, y, limb("M-6-6q6-5 12 0M-12-14q12-10 24 0", fill, 3, 2.2), s=s, rot=rot)


def cursor(x, y, s=1, fill=WHITE, rot=0):
    """An arrow with its tip on the point."""
    return at(x, y, poly("0 0 0 24 6 19 10 28 16 25 12 17 19 16", fill, 3), s=s, rot=rot)


def phone(x, y, s=1, fill=BLACK, rot=0):
    return at(x, y, box(0, 0, 20, 32, 5, fill, 3), box(0, -2, 12, 19, 2, ICE, 0), circle(0, 11, 1.6, SNOW, 0), s=s,
              rot=rot)


def speech(x, y, *content, s=1, fill=WHITE, tail=-1):
    """A bubble about content drawn at the origin; its tail points down and left (-1) or right (1)."""
    outline = path("M-8-12h16q9 0 9 9v5q0 9-9 9h1l4 8-12-8h-9q-9 0-9-9v-5q0-9 9-9z", fill, 3)
    return at(x, y, stretch(tail, 1, outline), content, s=s)


def window(x, y, width, height, bar=BLUE, rot=0):
    top = 4 - height / 2
    return at(x, y, inside(box(0, 0, width, height, 4, WHITE, 3), box(0, top, width + 4, 10, 0, bar, 2)),
              circle(width / 2 - 6, top + 0.5, 2, SNOW, 0), rot=rot)


def envelope(x, y, s=1, fill=CREAM, rot=0):
    return at(x, y, box(0, 0, 32, 22, 3, fill, 3), line("M-14-9l14 11 14-11", INK, 2.4), s=s, rot=rot)


def magnifier(x, y, s=1, rot=0):
    return at(x, y, limb("M0 14v16", BROWN, 5, 3), circle(0, 0, 15, GOLD, 3), circle(0, 0, 10, ICE, 2.4),
              shine(-3, -4, 4), s=s, rot=rot)


def tick(x, y, s=1, fill=GREEN):
    return at(x, y, limb("M-7 0l5 6 10-13", fill, 3.5, 2.2), s=s)


def power_sign(x, y, s=1, colour=INK):
    return at(x, y, line("M-5-6a8 8 0 1 0 10 0M0-10v9", colour, 3), s=s)


def keys(x, y, columns, rows, pitch=10, fill=SNOW):
    """A grid of small keys about its centre."""
    return group(box(x + (c - (columns - 1) / 2) * pitch, y + (r - (rows - 1) / 2) * pitch * 0.85, pitch * 0.74,
                     pitch * 0.6, 2, fill, 1.6)
                 for c in range(columns) for r in range(rows))


def legs(y, fill, gap=14, length=14):
    """Thin legs in shoes; draw them before the body."""
    return mirror(line(f"M{gap} {y}v{length}", INK, 4.5), ellipse(gap + 3, y + length, 9, 5, fill, 3))


def party_hat(x, y, s=1, fill=PINK, rot=0):
    return at(x, y, inside(path("M-11 0L0-26L11 0q-11 5-22 0z", fill, 3), line("M-12-3l24-8M-12-13l24-8", YELLOW, 3.5)),
              circle(0, -27, 4, GOLD, 2.4), s=s, rot=rot)
