"""The forces of nature and her fabulous creatures."""

from kit import *

from .keepsakes import blossom, chick, curler, pearls


@toy(4075)
def baby_shower():
    for x, y, fill in ((-34, 34, BLUE), (0, 41, PINK), (34, 34, MINT)):
        yield line(f"M{x} 0V{y}", BLUE.dark, 2.4), drop(x, y, 1.65, fill), face(x, y + 3, "happy", 0.38, cheeks=False)
    yield path("M-36 8a19 19 0 0 1-2-38a26 26 0 0 1 48-10a20 20 0 0 1 30 12a18 18 0 0 1-2 36z", WHITE)
    yield face(0, -17, "lady", 0.95), bow(26, -44, 1, PINK, 22)


@toy(4083)
def lava_you_lots():
    yield cloud(-36, -36, 0.75, GREY), cloud(38, -30, 0.6, GREY), heart(0, -41, 1.6, ORANGE), heart(-20, -52, 0.5)
    yield heart(26, -50, 0.6)
    yield inside(path("M-18-18h36Q28 26 56 52H-56Q-28 26-18-18z", BROWN),
                 path("M-30-22h60v26q-6 12-12-2q-6-6-10 2q-6 8-10-4q-6-4-8 6q-8 10-20-2z", RED, 3))
    yield ellipse(0, -18, 19, 6, GOLD, 3), face(0, 26, "angry", 0.9, "smile")
    yield path("M-44 38h12l10 18h-34z", TAN, 3), ellipse(-38, 38, 6, 3, RED, 2.2)
    yield face(-38, 47, "smile", 0.3, cheeks=False)
    yield puff(44, 50, 10, 5, GREEN, 3), blossom(44, 43, 0.6)


@toy(4093)
def mother_earth():
    yield (limb(f"M{-r} -4a{r} {r} 0 0 1 {2 * r} 0", fill, 5, 2.4) for r, fill in ((52, RED), (46, GOLD), (40, MINT)))
    yield cloud(-44, 2, 0.65), cloud(44, 2, 0.65)
    yield inside(circle(0, 12, 41, BLUE), blob("-44 -6 -22 -30 0 -24 -12 -12 -26 -6 -32 12", GREEN, 2.4),
                 blob("14 -24 36 -14 44 14 30 6 26 -8", GREEN, 2.4),
                 blob("-30 32 -12 30 0 44 -8 58 -26 50", GREEN, 2.4))
    yield face(-1, 6, "calm", 1), leaf(-22, -24, 0.7, GREEN, -60), leaf(22, -24, 0.7, GREEN, 60)
    yield blossom(-19, -25, 0.9, WHITE), blossom(19, -25, 0.9, WHITE), blossom(0, -30, 1.2)
    yield circle(27, 36, 17, YELLOW, 3.5), dots("21 25 36 27", 2.4, GOLD.dark), face(27, 35, "cute", 0.5)
    yield limb("M-34 26q14 30 50 25", BLUE, 7, 3), sparkle(-50, 46), sparkle(-50, -48, 0.8), sparkle(50, -48, 0.8)


@toy(4094)
def fan_club():
    feather = (path("M0 0Q-20-34-11-47Q0-60 11-47Q20-34 0 0z", GREEN, 3), ellipse(0, -41, 7, 8.5, GOLD, 2),
               ellipse(0, -40, 3.8, 5, NAVY, 0))
    yield (at(0, 4, feather, s=1.04, rot=a) for a in (-104, 104, -78, 78, -52, 52, -26, 26, 0))
    yield puff(0, 6, 27, 26, TEAL, 3, n=11)
    yield mirror(limb("M7 44v11h6", GOLD, 2.5, 2.4), ellipse(17, 32, 7, 14, VIOLET, 3, rot=-25))
    yield line("M0-14v-10M-3-14l-7-8M3-14l7-8", INK, 2.2), dots("0 -26 -11 -23 11 -23", 3.2, PINK, 2)
    yield merge(circle(0, 0, 16, BLUE.dark), ellipse(0, 30, 16, 18, BLUE.dark), box(0, 14, 16, 20, 0, BLUE.dark))
    yield face(0, -1, "lady", 0.56, "beak"), pearls(0, 20, 12, 6), sparkle(-44, 44), sparkle(44, 44)


@toy(4095)
def early_riser():
    yield mirror(path("M2 20Q30 26 34 54Q22 44 16 50Q4 42 2 20z", RED, 3))
    yield path("M0 20Q16 40 0 58Q-16 40 0 20z", GOLD, 3)
    yield mirror(inside(path("M10-4Q36-14 48-54Q60-36 50-22l7-3q0 16-13 22l8 2q-6 12-20 12l4 6q-14 6-26-2z", RED),
                        path("M8 0Q34-8 44-32Q48 6 10 14z", ORANGE, 0), path("M8 2Q26-2 34-12Q32 8 10 12z", YELLOW, 0)))
    yield flame(0, -41, 1.05, RED), inside(ellipse(0, 12, 16, 21, ORANGE), ellipse(0, 16, 9, 14, YELLOW, 0))
    yield circle(0, -16, 20, ORANGE), face(0, -18, "lady", 0.66, "beak"), curler(-17, -32, BLUE, -45)
    yield curler(17, -32, BLUE, 45)
    yield heart(0, 15, 0.6), sparkle(-48, 36), sparkle(48, 36)


@toy(4097)
def deerest():
    yield mirror(limb("M9-16Q14-36 46-42M20-30l-2-20M34-38l2-14M30-34l20 8", BROWN, 4, 2.6),
                 leaf(44, -28, 0.5, GREEN, 140),
                 blossom(18, -50, 0.75), blossom(49, -44, 0.8), blossom(35, -52, 0.6, WHITE),
                 blossom(50, -26, 0.6, WHITE))
    yield ellipse(44, 28, 5, 9, CREAM, 3, rot=35)
    yield inside(ellipse(12, 39, 34, 17, COPPER), dots("22 30 33 34 26 40 14 34", 2.6, SNOW))
    yield inside(ellipse(-3, 30, 15, 22, COPPER), ellipse(-4, 28, 8, 15, CREAM, 0))
    yield limb("M-6 52h-20M34 52H16", COPPER, 6, 3)
    yield mirror(ellipse(28, -11, 13, 7, COPPER, 3, rot=-15), ellipse(28, -11, 7, 3, ROSE, 0, rot=-15))
    yield inside(sym("M0-22C30-22 26 10 0 18", COPPER), ellipse(0, 13, 14, 11, CREAM, 0))
    yield face(0, -3, "lady", 0.76, "none")
    yield ellipse(0, 7, 3.6, 2.6, INK, 0), star(0, -14, 4.5, YELLOW, 0), chick(-43, 44, 0.8, BLUE, "happy")
    yield sparkle(-44, 12, 0.9)


@toy(4098)
def snapdragon():
    yield limb("M22 44Q58 48 48 22", GREEN, 8), blossom(47, 16, 1.05, GOLD)
    yield path("M14 12Q16-28 54-36Q46-24 54-14Q42-12 44 0Q30-2 26 16z", LIME)
    yield line("M18 6L46-28M26-4l18-8", FOREST.mid, 2)
    yield at(6, 0, feet(52, GREEN, 15), inside(ellipse(0, 28, 23, 25, GREEN), ellipse(-5, 32, 13, 19, YELLOW, 2.4),
                                               line("M-17 26h24M-17 36h24", GOLD.dark, 2)))
    yield around(9, path("M0-12Q-17-28 0-37Q17-28 0-12z", PINK, 3), x=-4, y=-20)
    yield path("M-14-34l-5-16 13 12zM4-36l9-14 0 18z", GOLD, 2.6)
    yield merge(circle(-4, -20, 20, GREEN.mid), ellipse(-22, -11, 19, 13, GREEN.mid)), eye(-12, -24, "lashes", 0.9)
    yield eye(5, -23, "lashes", 0.9)
    yield dots("-34 -16 -26 -17", 1.6), poly("-24 -6 -18 -6 -21 0", SNOW, 1.6), line("M-37-8q16 6 32-2", INK, 2.4)
    yield ellipse(7, -13, 4.5, 3, BLUSH, 0, 0.7)
    yield flame(-44, 14, 1, ORANGE, 210), blossom(-46, 42, 0.8), limb("M-14 20l-8 6M24 22l-6 8", GREEN, 6, 3)
    yield sparkle(-46, -44)
