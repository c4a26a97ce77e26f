"""Valuables that turn up in many pictures. Each is drawn about the origin, some 56 across."""

from kit import *


def coin(x=0, y=0, s=1, rot=0):
    return at(x, y, circle(0, 0, 26, GOLD), line("M-18 0a18 18 0 1 0 0-.1", "#e08a1e"),
              star(0, 0, 11, "#fff3b8", 0), shine(-11, -15, 6.3), s=s, rot=rot)


def gem(x=0, y=0, s=1, rot=0, fill=MINT):
    facets = (path("M-11-7l11 30 11-30-11-14z", SNOW, 0, 0.35),
              line("M-27-7h54M-11-7l11 30 11-30-11-14z", SNOW, 2, 0.7))
    return at(x, y, inside(path("M-16-22h32l13 15-29 32-29-32z", fill), facets), s=s, rot=rot)


def capsule(x=0, y=0, s=1, fill=PINK, rot=0, pattern=()):
    """The arcade's egg, of radius 36."""
    shell = inside(circle(0, 0, 36, CREAM), path("M-36 0a36 36 0 0 1 72 0z", fill, 0), pattern, ball_shade())
    return at(x, y, shell, box(0, 0, 75, 9, 4.5, SNOW, 3), shine(-15, -22), s=s, rot=rot)


def ball_shade():
    return path("M-30 19a36 36 0 0 0 66-19h-7a34 34 0 0 1-59 19z", INK, 0, 0.12)


def ticket(x=0, y=0, s=1, rot=0, fill=ORANGE):
    return at(x, y, path("M-27-17h54v11a6 6 0 0 0 0 12v11h-54v-11a6 6 0 0 0 0-12z", fill, 3.5),
              line("M13-11v3m0 6v4m0 6v3", SNOW, 2.4), crown(-5, 3, 0.6, YELLOW), s=s, rot=rot)


def gift(x=0, y=0, s=1, fill=PINK, ribbon=GOLD):
    return at(x, y, mirror(path("M0-14C4-34 28-28 14-14z", ribbon, 3)),
              inside(box(0, 11, 44, 32, 5, fill, 3.5), box(0, 11, 10, 40, 0, ribbon, 2.5)),
              inside(box(0, -7, 52, 14, 4, fill, 3.5), box(0, -7, 12, 20, 0, ribbon, 2.5)), s=s)


def jigsaw(x=0, y=0, s=1, fill=VIOLET, rot=0):
    outline = "M-23-14h13c-9-18 19-18 10 0h14v14c18-9 18 19 0 10v14h-14c7-15-17-15-10 0h-13v-14c15 7 15-17 0-10z"
    return at(x, y, path(outline, fill, 3.5), shine(-15, -8, 4), s=s, rot=rot)


def padlock(x=0, y=0, s=1):
    return at(x, y, limb("M-12 0v-11a12 12 0 0 1 24 0v11", STEEL, 5, 3), box(0, 10, 44, 35, 9, GOLD),
              circle(0, 7, 4.5, INK, 0), line("M0 8v9", INK, 4), shine(-13, 0, 4), s=s)


def clock(x=0, y=0, s=1, fill=BLUE):
    return at(x, y, circle(0, 0, 26, fill), circle(0, 0, 18.5, CREAM, 2.5), line("M0-11v11l8 6", INK, 4), s=s)


def chest(x=0, y=0, s=1, wood=BROWN, trim=GOLD, contents=None):
    """160 across; open when it has contents."""
    def straps(top, height):
        return mirror(rect(42, top, 16, height, 0, trim, 3))

    if contents is None:
        lid = (inside(path("M-76 0v-20q0-40 38-40h76q38 0 38 40v20z", wood),
                      line("M-80-22h160M-80-42h160", wood.deep, 2.5), straps(-70, 80)), shine(-24, -48, 11, -5))
    else:
        lid = (inside(path("M-68 0l-10-52q-2-24 26-24h104q28 0 26 24l-10 52z", trim),
                      path("M-58 0l-8-50q-1-14 16-14h100q17 0 16 14l-8 50z", wood.deep, 3)), contents)
    body = inside(path("M-74 0h148l-4 52q-1 10-12 10h-116q-11 0-12-10z", wood),
                  line("M-80 24h160M-80 44h160", wood.deep, 2.5), straps(0, 70))
    clasp = box(0, 10, 30, 36, 10, trim), circle(0, 8, 4.5, INK, 0), line("M0 9v9", INK, 4)
    return at(x, y, lid, body, box(0, 0, 158, 14, 6, trim), clasp, s=s)


def heap(piece, rows, y=0, s=0.7):
    """A pyramid of coins or gems whose bottom row is at `y`."""
    step = 44 * s
    for row in reversed(range(len(rows))):
        for i in range(rows[row]):
            yield piece((i - (rows[row] - 1) / 2) * step, y - row * step * 0.68 + i % 2 * 3, s,
                        (i * 37 + row * 23) % 50 - 25)
