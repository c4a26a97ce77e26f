"""Epic toys of the arcade: the prizes from the top shelf."""

from kit import *


def wheels(points, radius, fill=SLATE):
    return dots(points, radius, fill, 3.5), dots(points, radius * 0.4, CREAM, 2)


@toy(1078)
def purrl_grey():
    yield limb("M34 0c28-12 28 36-2 30", BLUE, 7), path("M-34 30Q-54 22-57-8q16 0 24 14z", BLUE)
    yield box(0, 51, 48, 10, 4, GOLD, 3)
    yield mirror(poly("10 -24 31 -46 33 -12", PINK)), circle(0, -34, 6, GOLD, 3)
    yield inside(ellipse(0, 12, 42, 39, BLUE), ellipse(0, -28, 30, 11, CREAM, 3),
                 dots("-24 37 -12 42 0 44 12 42 24 37", 3, SNOW))
    yield shine(-23, -6), face(0, 12, "cute"), mirror(line("M29 12l9-2M30 18l8 2", INK, 2))
    yield limb("M-51-20q-6-7 1-12t0-12", WHITE, 3, 2)


@toy(1079)
def chewy_louie():
    gumballs = ((-24, -6), (-8, -1), (9, -2), (25, -7), (-17, -19), (0, -16), (16, -20), (-27, -29), (-7, -32),
                (27, -31), (10, -35))
    yield inside(circle(0, -18, 34, ICE), [circle(x, y, 8, RAINBOW[i % 6], 2) for i, (x, y) in enumerate(gumballs)])
    yield shine(-17, -39, 8)
    yield path("M-17-48q17-16 34 0z", RED), limb("M26 30h14v-8", STEEL, 4, 3), path("M-24 12H24L33 52H-33z", RED)
    yield box(0, 11, 54, 9, 4, GOLD, 3), box(0, 53, 74, 9, 4, GOLD, 3)
    yield face(0, 27, "happy", 0.75, "none"), circle(0, 39, 9, ROSE, 2.5), circle(-48, 49, 7, MINT, 3)


@toy(1080)
def nuts_n_bolts():
    yield line("M0-42v-9", INK, 3), circle(0, -53, 5, RED, 3)
    yield mirror(limb("M13 36v12", STEEL, 8), box(16, 53, 24, 10, 4, RED, 3), box(32, -23, 9, 16, 3, GOLD, 3))
    yield limb("M24 8q18 0 20-14M-24 8q-18 0-20 14", STEEL, 6)
    yield limb("M38-18a8 8 0 1 0 14 0M-38 35a8 8 0 1 0-14 0", RED, 3, 3)
    yield box(0, 18, 52, 42, 7, TEAL), box(0, 17, 30, 24, 5, CREAM, 2.5), heart(0, 17, 0.85, GOLD)
    yield dots("-20 33 20 33 -20 4 20 4", 1.8)
    yield box(0, -23, 60, 40, 10, STEEL), box(0, -23, 46, 28, 7, MINT, 2.5), face(0, -26, "smile", 0.7, "grin")


@toy(1081)
def jumpy_jack():
    yield box(-38, 6, 8, 36, 3, GOLD, 3, rot=-35), limb("M26 40h14v-10h8", STEEL, 3, 3), circle(50, 30, 5, RED, 3)
    yield limb("M0 24l-10-5 22-5-18-7 20-4", STEEL, 3, 2.5)
    yield inside(box(0, 39, 56, 36, 4, VIOLET), poly("0 22 22 39 0 56 -22 39", PINK, 0)), star(0, 39, 10, GOLD, 2)
    yield at(10, -18, puff(0, 18, 20, 5, WHITE, 3), circle(0, 0, 21, PEACH),
             path("M0-12V-26Q-20-46-34-18Q-24-22-20-10z", RED, 3), path("M0-12V-26Q20-46 34-18Q24-22 20-10z", MINT, 3),
             dots("-34 -16 34 -16", 4.5, GOLD, 2.5), face(0, -1, "laugh", 0.62), circle(0, 2, 3, RED, 1.5), rot=10)


@toy(1082)
def rock_n_foal():
    yield limb("M34 2q20-4 17 22", PINK, 8), limb("M-14 16l-12 30M24 16l12 30", CREAM, 9)
    yield limb("M-52 38Q0 68 54 38", RED, 6)
    yield puff(-10, -26, 13, 24, PINK, 3.5), poly("-28 -38 -24 -56 -14 -38", CREAM, 3)
    yield merge(box(6, 8, 64, 30, 15, CREAM.mid), limb("M-14 4l-8-28", CREAM.mid, 22),
                ellipse(-32, -26, 22, 14, CREAM.mid, rot=-25))
    yield path("M-4-8H24v10a14 14 0 0 1-28 0z", BLUE, 3), star(10, 3, 6, GOLD, 1.5), line("M-41-33l9 19L-4-4", RED, 3)
    yield eye(-27, -30, "lashes", 0.85), circle(-47, -20, 1.8, INK, 0)


@toy(1083)
def chew_chew():
    yield puff(-26, -44, 10, 7, ROSE, 3, n=6), puff(2, -51, 7, 5, ROSE, 3, n=5)
    yield poly("-38 -28 -14 -28 -20 -2 -32 -2", GOLD), circle(0, -4, 8, GOLD, 3)
    yield inside(box(-12, 14, 76, 38, 17, MINT), line("M4-6v40", PINK, 6)), box(34, 4, 38, 58, 4, PINK)
    yield box(34, -7, 21, 19, 5, ICE, 3), box(34, -27, 48, 10, 5, VIOLET)
    yield poly("-42 30 -57 50 -36 50", RED, 3), box(4, 34, 98, 9, 4, VIOLET, 3), wheels("-24 45 0 45", 10, RED)
    yield wheels("33 38", 17, RED), face(-24, 10, "happy", 0.68)


@toy(1084)
def saucy_saucer():
    yield poly("-16 10 16 10 36 57 -36 57", YELLOW, 2.5, 0.8)
    yield at(0, 42, mirror(poly("6 0 17 -7 17 7", PINK, 2.5)), circle(0, 0, 8, RED, 2.5), rot=-20)
    yield turn(-8, circle(0, -24, 31, ICE), mirror(line("M7-34l5-9", INK, 2.5), circle(12, -44, 3.2, GREEN, 2)),
               ellipse(0, -19, 21, 18, GREEN, 3), face(0, -22, "silly", 0.6),
               path("M-57 6Q-46-10 0-6Q46-10 57 6Q40 22 0 22T-57 6z", VIOLET),
               dots("-38 5 -20 9 0 10 20 9 38 5", 4.5, GOLD, 2))


@toy(1085)
def lofty():
    yield mirror(line("M15 20l-3 20", INK, 2.5))
    yield inside(sym("M0-57C56-57 54-4 16 22H0", PINK), ellipse(0, -18, 29, 48, CREAM, 2.5),
                 line("M-44-38q11 12 22 0q11 10 22 0q11 10 22 0q11 12 22 0", MINT.dark, 4))
    yield box(0, 22, 36, 8, 4, GOLD, 3), face(0, -13, "happy", 0.82)
    yield inside(box(0, 48, 32, 19, 5, TAN), line("M-16 48h32M-6 38v20M6 38v20", BROWN, 2))
    yield cloud(-42, 36, 0.65), cloud(43, 22, 0.55)


@toy(1086)
def sundae_best():
    yield box(30, -36, 10, 40, 2, TAN, 3, rot=30), line("M-20-20l-16-22", INK, 2.5)
    yield at(-36, -42, path("M-19 5L0-9 19 5z", VIOLET, 3), rot=-35)
    yield circle(-21, -12, 18, MINT), circle(21, -12, 18, BROWN), circle(0, -24, 19, PINK)
    yield puff(0, -40, 10, 5, WHITE, 3, n=6), circle(1, -51, 6, RED, 3)
    yield line("M-8-24l3 2M6-20l3-3M24-18l3 2M-27-16l3-2", SNOW, 3)
    yield sym("M0-4H43Q40 30 7 36V46Q24 48 26 57H0", ICE), limb("M-42-3h84", WHITE, 4, 3), face(0, 12, "lady", 0.8)
    yield bow(0, 39, 0.85)


@toy(1087)
def hi_score_harry():
    yield poly("20 -56 42 -50 42 52 24 57", VIOLET.deep), bolt(34, -8, 0.6), rect(-36, -40, 60, 97, 3, VIOLET)
    yield box(-7, -47, 66, 20, 5, PINK), letters(-7, -47, "999", 10, SNOW, 2.5)
    yield box(-6, -13, 48, 38, 8, MINT, 3), face(-6, -16, "star", 0.7), poly("-36 12 24 12 28 28 -46 28", GOLD)
    yield line("M-26 21v-10", INK, 3), circle(-26, 8, 5.5, RED, 2.5)
    yield dots("-2 20 12 20", 4, BLUE, 2), box(-6, 43, 24, 16, 3, BLACK, 2.5), line("M-11 40v6M-1 40v6", GOLD, 3)


@toy(1088)
def bumpkin():
    yield limb("M38 10V-44q0-8-10-8", STEEL, 3, 3), bolt(15, -45, 0.8), poly("40 -40 58 -32 40 -24", PINK, 3)
    yield box(24, -4, 22, 36, 9, VIOLET), limb("M-14 4l8-16m-7-5l14 9", SLATE, 3, 2.5)
    yield inside(path("M-50 38C-54 0-26-4-8 2Q6 18 22 6Q50-6 50 38z", ORANGE), circle(28, 23, 10, CREAM, 2.5))
    yield star(28, 23, 7, RED, 0)
    yield box(0, 44, 114, 17, 8, BLACK), line("M-46 41h26", SNOW, 3, 0.4), face(-20, 17, "dizzy", 0.75, "open")
    yield star(-42, -20, 9, GOLD, 2.5), star(-24, -34, 6, GOLD, 2.5)


@toy(1089)
def sub_lime():
    yield limb("M-2-20v-26h-14", STEEL, 7), ellipse(-19, -46, 4, 8, BLUE, 3), box(0, -18, 36, 22, 7, GREEN)
    yield leaf(14, -26, 0.9, FOREST, 50)
    yield ellipse(52, 4, 5, 11, GOLD, 3), ellipse(52, 24, 5, 11, GOLD, 3)
    yield blob("-56 14 -40 -8 -4 -17 32 -8 50 14 32 36 -4 45 -40 36", LIME)
    yield circle(20, 14, 16, FOREST, 3), circle(20, 14, 12, YELLOW, 0), around(3, line("M0-11v22", SNOW, 2), x=20, y=14)
    yield face(-24, 12, "smile", 0.72), shine(-26, -4, 8, -20), circle(48, -24, 6, ICE, 2.5)
    yield circle(40, -44, 4, ICE, 2.5)


@toy(1090)
def duke_box():
    yield path("M-38 52V-16a38 38 0 0 1 76 0V52z", WINE), limb("M-30 48V-16a30 30 0 0 1 60 0V48", GOLD, 7, 2)
    yield path("M-21 6V-16a21 21 0 0 1 42 0V6z", ICE, 3)
    yield face(0, -16, "happy", 0.65)
    yield inside(box(0, 34, 36, 26, 8, PINK, 3), line("M-9 20v30M0 20v30M9 20v30", WINE, 2.5))
    yield dots("-14 13 -5 13 5 13 14 13", 2.8, MINT)
    yield mirror(box(33, 6, 18, 11, 4, MINT, 3)), box(0, 53, 86, 9, 4, VIOLET), box(0, -51, 16, 14, 4, RED, 3)
    yield note(-52, -30, 1, BLUE), note(47, -42, 1, PINK)


@toy(1091)
def ramen_spa():
    yield limb("M24-2L50-50M30 0L56-38", TAN, 3, 2.5), ellipse(0, 4, 52, 13, TAN)
    yield ellipse(-31, -6, 11, 6, GOLD, 3, rot=35), limb("M-6-38q-6-6-4-11M-4-38q2-7 8-9", YELLOW, 3, 2.5)
    yield ellipse(-6, -16, 26, 23, YELLOW), face(-6, -20, "calm", 0.72, "beak")
    yield limb("M-34 4q6-9 12 0t12 0t12 0t12 0", SAND, 3, 2), puff(32, -2, 9, 9, WHITE, 2.5, n=8)
    yield line("M32-2a2 2 0 1 1 4 0a5 5 0 1 1-8-3", PINK, 2), box(0, 52, 40, 10, 3, WINE)
    yield inside(path("M-53 5Q0 18 53 5C52 62-52 62-53 5z", RED),
                 line("M-42 26h8v7h8v-6h9v8h9v-7h9v7h9v-8h9v6h8v-7h14", CREAM, 3))
    yield limb("M-45-22q-7-8 0-15t0-14", WHITE, 3, 2)


@toy(1092)
def van_illa():
    yield at(12, -34, poly("0 -13 36 0 0 13", TAN, 3), line("M8-9l8 15M18-6l5 9M8 9l8-15", BROWN, 2),
             puff(-8, 0, 13, 13, PINK, 3, n=7), circle(-24, -2, 5, RED, 2.5), rot=14)
    yield inside(path("M-56 42V16L-42-12q3-6 10-6H48q8 0 8 8V42z", CREAM), box(0, 34, 120, 26, 0, MINT, 3))
    yield box(26, 6, 42, 22, 3, VIOLET, 3)
    yield inside(path("M2-10H50V0a6 6 0 0 1-12 0a6 6 0 0 1-12 0a6 6 0 0 1-12 0a6 6 0 0 1-12 0z", WHITE, 2.5),
                 line("M8-12v20M32-12v20", RED, 11))
    yield face(-24, 2, "happy", 0.7), wheels("-30 44 32 44", 12), circle(-53, 28, 4.5, GOLD, 2.5)
