"""Props that the school's toys share."""

from kit import *


def mortarboard(x, y, s=1, fill=NAVY, rot=0):
    """Stands on its point."""
    return at(x, y, path("M-12-11v10q12 6 24 0v-10z", fill.dark, 3), poly("-23 -14 0 -22 23 -14 0 -6", fill, 3),
              line("M0-14l17 3v8", GOLD, 2.2), circle(17, -1, 3, GOLD, 1.8), s=s, rot=rot)


def pencil(x, y, s=1, fill=GOLD, rot=0):
    """Points up from its centre; 50 long."""
    return at(x, y, box(0, 6, 11, 38, 2, fill, 3), poly("-5.5 -13 0 -26 5.5 -13", SAND, 3),
              poly("-2.4 -20 0 -26 2.4 -20", fill.deep, 1.5), s=s, rot=rot)


def closed_book(x, y, s=1, fill=RED, rot=0):
    """Lies flat with its pages showing; 60 by 16."""
    return at(x, y, box(0, 0, 60, 16, 5, fill, 3.2), path("M29-4h-47a4 4 0 0 0 0 8h47z", CREAM, 1.8), s=s, rot=rot)


def open_book(x, y, s=1, fill=RED, rot=0):
    return at(x, y, sym("M0-6L29-10V16L0 20", fill, 3),
              mirror(path("M0-9q10-9 25-6v25q-15-2-25 6z", CREAM, 2.6),
                     line("M6-5q6-4 14-4M6 1q6-4 14-4M6 7q6-4 14-4", GREY, 1.6)), s=s, rot=rot)


def sheet(x, y, s=1, rot=0):
    """A page of ruled paper, 26 by 32."""
    return at(x, y, box(0, 0, 26, 32, 2, WHITE, 2.8), line("M-7-8h14M-7-1h14M-7 6h9", BLUE, 2), s=s, rot=rot)


def wheel(x, y, r, hub=STEEL):
    return circle(x, y, r, BLACK, 3.5), circle(x, y, r * 0.45, hub, 2.4)


def legs(y, length, shoe, gap=12):
    """Stick legs in shoes, from y down; draw them before the body."""
    return mirror(line(f"M{gap} {y}v{length}", INK, 4), ellipse(gap + 4, y + length, 9, 5.5, shoe, 3))
