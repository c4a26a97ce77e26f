"""What lies in every machine beside its own eggs."""

from kit import *
from motifs.treasure import capsule, coin, gem, jigsaw
from worlds.theme import GLASS_HEIGHT, GLASS_WIDTH, SEAM, egg_pictures

egg_pictures("Machine_0001/egg_tutorial", capsule(fill=MINT, pattern=heart(7, -18, 0.85, PINK, 10)), SEAM)


@picture("Items/{}", 68, 68, each={"coin": coin(s=1.15), "gem": gem(s=1.08), "puzzle_piece": jigsaw(-2, 2, 1.08)})
def valuable(parts):
    return parts


def fringes(colours, top, step):
    """Rows of crepe paper, each overlapping the one below."""
    for i, colour in reversed(list(enumerate(colours))):
        yield path(f"M-48 {top + i * step}h96v{step}" + "q-4 7-8 0" * 12 + "z", colour.mid, 0)


@picture("Items/pinata_coins", 92, 92)
def donkey_pinata():
    yield limb("M30 2q10 2 9 18", PINK, 4, 3), poly("-24 -26 -22 -42 -13 -28", PINK, 3)
    yield poly("-14 -26 -6 -41 -3 -24", GOLD, 3)
    body = path("M-28-30h18q8 0 8 8v16h24q10 0 10 10v30q0 5-5 5h-8q-5 0-5-5v-8h-20v8q0 5-5 5h-8q-5 0-5-5v-38h-8q-9 0-9-11q0-15 13-15z", GOLD, 3.5)
    yield inside(body, fringes((GOLD, ORANGE, PINK, MINT, GOLD, VIOLET), -34, 12)), eye(-20, -19, s=0.8)
    yield line("M-37-11q4 3 8 0", INK, 2), coin(8, 8, 0.45)


@picture("Items/pinata_gems", 92, 92)
def star_pinata():
    yield [at(0, 0, poly("-11 -20 0 -39 11 -20", c, 3), circle(0, -39, 4, YELLOW, 2), rot=i * 360 / 7)
           for i, c in enumerate((*RAINBOW, PINK))]
    yield inside(circle(0, 0, 27, VIOLET, 3.5), fringes((PINK, VIOLET, BLUE, VIOLET, PINK), -32, 12)), gem(0, 1, 0.58)


@picture("Items/glass", GLASS_WIDTH, GLASS_HEIGHT, origin=(0, 0))
def glass_glare():
    return path("M294 0h70L124 500H54zM384 0h22L166 500h-22z", SNOW, 0, 0.11)
