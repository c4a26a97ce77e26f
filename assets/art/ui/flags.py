"""A flag for each language of the language list."""

from kit import *

WIDTH, HEIGHT = 60, 42
CRIMSON, ROYAL, SUN, EMERALD = "#ee3f55", "#31479e", "#ffd43b", "#2faa60"


def bands(*colours):
    height = HEIGHT / len(colours)
    return [rect(-WIDTH / 2, i * height - HEIGHT / 2, WIDTH, HEIGHT, 0, colour, 0) for i, colour in enumerate(colours)]


def pales(*colours):
    return [rect((i / 3 - 0.5) * WIDTH, -HEIGHT / 2, WIDTH, HEIGHT, 0, colour, 0) for i, colour in enumerate(colours)]


def trigram(degrees, *broken):
    bars = "".join(f"M-4.5 {-15 - 3 * i}" + ("h3m3 0h3" if gap else "h9") for i, gap in enumerate(broken))
    return turn(degrees, line(bars, INK, 1.7))


SALTIRE, CROSS = "M-30-21l60 42m0-42l-60 42", "M-30 0h60M0-21v42"
FLAGS = {
    "English": (bands(ROYAL), line(SALTIRE, SNOW, 8), line(SALTIRE, CRIMSON, 3), line(CROSS, SNOW, 13),
                line(CROSS, CRIMSON, 7)),
    "Spanish": (bands(CRIMSON, SUN, SUN, CRIMSON), box(-12, 1, 8, 10, 3, CRIMSON, 0),
                box(-12, -6, 6, 2.5, 1, CRIMSON, 0)),
    "French": pales(ROYAL, SNOW, CRIMSON),
    "Portuguese": (bands(EMERALD), poly("-25 0 0 -16 25 0 0 16", SUN, 0),
                   inside(circle(0, 0, 9.5, ROYAL, 0), line("M-10-3q11-2 20 6", SNOW, 2))),
    "Russian": bands(SNOW, ROYAL, CRIMSON),
    "ChineseSimplified": (bands(CRIMSON), star(-18, -8, 7.5, SUN, 0, inner=0.4),
                          [star(x, y, 2.6, SUN, 0, inner=0.4) for x, y in ((-8, -15), (-4, -10), (-4, -4), (-8, 1))]),
    "ChineseTraditional": (bands(CRIMSON), rect(-30, -21, 30, 22, 0, ROYAL, 0), star(-14, -9, 8, SNOW, 0, n=12)),
    "Japanese": (bands(SNOW), circle(0, 0, 12, CRIMSON, 0)),
    "German": bands("#2c2438", CRIMSON, SUN),
    "Italian": pales(EMERALD, SNOW, CRIMSON),
    "Korean": (bands(SNOW), circle(0, 0, 10, ROYAL, 0),
               turn(34, path("M-10 0a10 10 0 0 1 20 0a5 5 0 0 0-10 0a5 5 0 0 1-10 0z", CRIMSON, 0)),
               trigram(-56, 0, 0, 0), trigram(56, 1, 0, 1), trigram(124, 1, 1, 1), trigram(236, 0, 1, 0)),
    "Thai": bands(CRIMSON, SNOW, ROYAL, ROYAL, SNOW, CRIMSON),
    "Malay": (bands(*(CRIMSON, SNOW) * 7), rect(-30, -21, 32, 24, 0, ROYAL, 0), circle(-18, -8, 7.5, SUN, 0),
              circle(-15.5, -8, 6.3, ROYAL, 0), star(-8, -8, 6, SUN, 0, n=14)),
}


@picture("Flags/{}", 64, 48, each=FLAGS)
def flag(design):
    return inside(box(0, 0, WIDTH, HEIGHT, 8, SNOW, 3), design)
