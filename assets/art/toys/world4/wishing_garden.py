"""The wishing garden: the matching set that daily tasks give, each on its own floating turf."""

from kit import *

from .keepsakes import blossom, chick, meadow


@toy(4100)
def well_wisher():
    yield meadow(), mirror(limb("M23 8v-38", BROWN, 5, 3)), limb("M-23-20h58v10h8", TAN, 3, 2.4), line("M0-20v8")
    yield inside(path("M-42-28l18-26h48l18 26z", RED),
                 line("M-36-40h72M-12-54l-3 14M12-54l3 14M0-40v12M-24-40l-4 12M24-40l4 12", WINE.mid, 2))
    yield path("M-8-13h16l-2 12h-12z", BLUE, 2.6)
    yield inside(box(0, 23, 60, 34, 6, STEEL), line("M-30 20h7v10h-7M30 30h-7v10", GREY.dark, 2))
    yield box(0, 6, 68, 10, 5, GREY), face(0, 22, "happy", 0.7), sparkle(-48, -4), sparkle(50, 12, 0.8)


@toy(4101)
def mush_room():
    yield meadow(), box(26, -42, 10, 20, 2, STEEL, 3, rot=14), cloud(44, -51, 0.42)
    yield path("M-20-10h40q10 30 6 50h-52q-4-20 6-50z", CREAM)
    yield inside(path("M-54-6C-46-60 46-60 54-6Q0 6-54-6z", VIOLET), dots("-40 -16 38 -18 -16 -42 18 -40", 7, SNOW))
    yield face(0, -21, "calm", 0.85), path("M-14 40v-16a9 10 0 0 1 18 0v16z", RED, 3), circle(0, 29, 1.6, GOLD, 0)
    yield circle(14, 14, 6, YELLOW, 2.4), line("M8 14h12M14 8v12", INK, 1.6), line("M-42-4v10")
    yield box(-42, 12, 9, 12, 3, YELLOW, 2.6), sparkle(48, 16)


@toy(4102)
def wishing_tree():
    yield meadow(), path("M-14-8q4 30-10 48h48q-14-18-10-48z", BROWN), puff(0, -26, 46, 25, PINK, n=11)
    yield shine(-26, -40, 7)
    for x, y, fill in ((-44, 8, YELLOW), (-27, 16, MINT), (27, 14, BLUE), (44, 6, YELLOW)):
        yield line(f"M{x} -8V{y}", INK, 2), box(x, y + 3, 9, 17, 2, fill, 2.4), line(f"M{x} {y}v6", INK, 1.6)
    yield face(0, -24, "calm", 0.95), star(-35, -24, 6, GOLD, 2), star(30, -36, 7, GOLD, 2), star(4, -45, 5, GOLD, 2)
    yield heart(0, 22, 0.55, TAN)


@toy(4103)
def bird_spa():
    yield meadow(), sym("M0 10h9q-6 16 10 30H0", STEEL), ellipse(0, -4, 48, 9, BLUE, 3)
    yield chick(0, -20, 1.65, mood="calm"), path("M-19-32q-2-22 19-23q20 1 19 23q-19-9-38 0z", PINK, 3)
    yield line("M-10-37q6-12 18-14", INK, 2)
    yield mirror(circle(9, -24, 6.5, LIME, 2.4), circle(9, -24, 2.4, CREAM, 0), puff(29, -7, 9, 5, WHITE, 2.4, n=7))
    yield path("M-50-3q50 12 100 0Q42 20 0 20T-50-3z", STEEL), dots("-42 -28 -34 -44 40 -34 50 -20", 4.5, ICE, 2.2)
    yield (star(x, 11, 4, GOLD.dark, 0) for x in range(-20, 21, 10))


@toy(4104)
def bumble_bum():
    yield meadow(), limb("M-6 40q-10-14-2-26", FOREST, 6, 3), leaf(-8, 36, 1, GREEN, 72), leaf(-10, 34, 0.9, GREEN, -70)
    yield at(-4, -4, puff(0, -8, 34, 10, WINE, 3, n=9),
             mirror(ellipse(27, -24, 7, 14, ICE, 3, rot=55), limb("M12-38l9-8 6 2", BLACK, 3, 2.4)),
             poly("-4 -44 4 -44 0 -55", BLACK, 2.4),
             inside(ellipse(0, -20, 22, 26, GOLD), line("M-24-28q24-10 48 0M-24-12q24-10 48 0", BLACK.dark, 8)),
             path("M-40-12q16-2 24 8q16-12 32 0q8-10 24-8Q34 22 0 22T-40-12z", PINK), face(0, 5, "surprised", 0.6),
             rot=14)
    yield dots("-46 -34 -50 -20 48 8 42 20", 3, YELLOW, 2)


@toy(4105)
def rootabelle():
    yield meadow(), (leaf(0, -20, s, GREEN, a) for a, s in ((-50, 1.4), (50, 1.4), (0, 1.4)))
    yield blossom(12, -28, 0.8, WHITE)
    yield mirror(limb("M8 24l6 14M24 6q14 2 20-12m-5 7l9 2", CREAM, 4, 3))
    yield inside(sym("M0-24C42-24 34 22 0 32", RED), ellipse(0, 32, 30, 14, CREAM, 0)), shine(-15, -14, 5)
    yield face(0, -2, "laugh", 0.85)
    yield sparkle(-48, 18, 0.8), sparkle(50, 20, 0.8)


@toy(4106)
def social_climber():
    yield meadow(), limb("M-8 38C24 20-30 0-8-20S0-40-6-44", GREEN, 10), leaf(-6, 28, 1.1, GREEN, -70)
    yield leaf(-14, -6, 1.1, GREEN, -65)
    yield limb("M-10-22q-26-10-26 0", GREEN, 2.5, 2.2), cloud(-10, -39, 1), cloud(-46, -42, 0.45)
    yield limb("M16-8l-20-12M18 16l-14 6M34-14l12-14", COPPER, 4, 2.6), line("M46-26v-28")
    yield path("M46-55l-20 7 20 7z", GOLD, 2.6)
    yield blob("24 -24 41 -12 41 12 26 26 11 16 15 0 11 -14", COPPER), shine(22, -16, 4)
    yield face(28, -1, "smug", 0.52, gap=11)


@toy(4107)
def durian_champ():
    yield meadow(), limb("M0-40q0-10 7-14", BROWN, 6, 3), feet(37, RED, 14, 9)
    yield inside(star(0, -6, 42, LIME, 3.5, n=18, inner=0.82),
                 mirror(line("M6-28l4-6 4 6M20-18l4-6 4 6", FOREST.mid, 2)), box(0, 23, 80, 11, 0, BLACK, 2.4))
    yield ellipse(0, 23, 11, 9, GOLD, 2.6), star(0, 23, 5, RED, 0), face(0, -6, "angry", 0.85, "grin")
    glove = box(0, 13, 15, 9, 2, WHITE, 2.6), ellipse(0, 0, 13, 13, RED, 3.5), ellipse(-10, 4, 4.5, 6, RED,
                                                                                       2.6), shine(2, -6, 4)
    yield at(44, -26, glove, rot=25), at(-42, 6, flip(glove), rot=-30), limb("M-40-26q-8-6-2-12t-2-14", LIME, 2.5, 2)
