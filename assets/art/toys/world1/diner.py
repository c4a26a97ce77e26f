"""Rare toys of the arcade: treats from the diner next door."""

from kit import *


@toy(1051)
def bubbly():
    yield limb("M6-30l10-24", VIOLET, 8), path("M-30-22a30 22 0 0 1 60 0z", ICE), puff(0, -26, 16, 8, WHITE, 2.5, n=7)
    yield inside(path("M-33-20H33L26 48q-1 9-10 9h-32q-9 0-10-9z", PEACH),
                 dots("-17 48 -4 50 9 48 20 49 -21 36 -8 38 5 36 18 37", 5.2, COCOA))
    yield box(0, -20, 76, 10, 5, PINK), line("M-25-6l2 16", SNOW, 4, 0.7), face(0, 8, "lady", 0.8, "open")


@toy(1052)
def flip_jack():
    yield ellipse(0, 46, 57, 10, BLUE), box(2, 35, 92, 19, 10, TAN), box(-2, 12, 94, 32, 15, TAN)
    yield box(2, -13, 90, 22, 11, TAN)
    yield path("M-34-22Q0-34 38-22q4 8-2 12v14a5 5 0 0 1-10 0v-10q-24 4-46-2q-4 10-11 2z", COPPER, 3)
    yield box(-4, -31, 26, 15, 4, YELLOW, 3, rot=-8), dots("22 -30 32 -27", 6, NAVY, 3), face(-4, 10, "happy", 0.85)


@toy(1053)
def sir_loin():
    yield line("M4-34v-23", INK, 3), poly("4 -58 28 -51 4 -44", RED, 3), box(0, 44, 90, 22, 11, TAN)
    yield box(0, 28, 102, 17, 8, COCOA)
    yield poly("-48 16 48 16 40 25 26 24 14 37 0 24 -42 25", GOLD, 3), box(0, 13, 92, 10, 5, RED, 3)
    yield puff(0, 4, 51, 7, GREEN, 3, n=14)
    yield path("M-48-4C-48-52 48-52 48-4q0 6-8 6h-80q-8 0-8-6z", ORANGE)
    yield line("M-26-26l3-2M-8-33h4M14-32l3 1M30-22l2 2", CREAM, 3.5)
    yield face(0, -18, "smile", 0.8, "none"), moustache(0, -7, 0.85)


@toy(1054)
def hot_doggo():
    yield limb("M44 6q12-4 10-22", COPPER, 5), limb("M-22 28v12M-8 28v12M22 28v12M36 26v14", COPPER, 7)
    yield box(8, -4, 72, 26, 13, TAN), box(6, 6, 94, 26, 13, COPPER)
    yield line("M-12 0q5-8 10 0t10 0t10 0t10 0t8 0", YELLOW, 4.5), box(8, 21, 76, 24, 12, SAND)
    yield merge(circle(-28, -18, 19, COPPER.mid), ellipse(-43, -11, 13, 9, COPPER.mid), w=3.5)
    yield circle(-55, -14, 4, INK, 0)
    yield ellipse(-13, -15, 8, 17, COCOA, 3, rot=-16), eye(-33, -21), line("M-47-7q6 4 11-1", INK, 2.4)


@toy(1055)
def sushi_snooze():
    yield puff(-4, 22, 45, 19, WHITE, n=14), poly("36 -8 48 -36 53 -20 59 -18 56 -2", RED, 3.5)
    yield inside(path("M-54 8C-54-34 40-34 48 4Q0-2-54 8z", ORANGE),
                 line("M-34-22q8 12 4 28M-14-26q8 12 4 28M32-20q6 12 2 24", CREAM, 5))
    yield path("M10-24h15q6 32 2 68h-15q4-36-2-68z", FOREST.deep, 3), face(-18, 20, "sleepy", 0.72)
    yield letters(-30, -40, "Z", 12, BLUE.light, 3, 2), letters(-10, -48, "Z", 9, BLUE.light, 2.5, 2)


@toy(1056)
def taco_bout_it():
    yield feet(44, ORANGE, 20), path("M-46 34C-56-50 56-50 56 28z", ORANGE), puff(0, -2, 46, 32, GREEN, 3.5, n=13)
    yield dots("-28 -24 6 -33 35 -17", 8, RED, 3), dots("-11 -29 22 -26 -41 -8", 7, COCOA, 3)
    yield path("M-56 36C-54-42 46-42 48 36q-52 6-104 0z", GOLD), dots("-40 24 32 26 -22 -6 18 -4", 1.8, COPPER)
    yield face(-4, 10, "laugh", 0.95)


@toy(1057)
def ginger_fred():
    yield merge(circle(0, -30, 25, BROWN.mid), limb("M-42-8L0 6 42 8M0 4v14L-24 46M0 18l30 24", BROWN.mid, 21))
    yield line("M-34-14l-5 4 2 4-5 4M38 0l-3 5 3 4-3 6M-27 36l3 6 5 0 3 6M30 31l-1 6-5 2-1 6", SNOW, 3)
    yield line("M-14-45q5-5 9 0t9 0t9 0", SNOW, 3)
    yield circle(0, 11, 4, MINT, 2), circle(0, 23, 4, PINK, 2), bow(0, -3, 0.7), face(0, -30, "smile", 0.72, "grin")


@toy(1058)
def jelly_fish():
    yield [limb(f"M{x} 8q-9 12 0 22t{x // 5} {length}", fill, 6, 3) for x, length,
           fill in ((-30, 16, PINK), (-10, 24, LILAC), (10, 22, PINK), (30, 16, LILAC))]
    yield inside(sym("M0-38Q14-44 22-34Q38-36 42-4Q54 14 36 14H0", VIOLET), mirror(line("M22-34q6 14 7 26", LILAC, 3)),
                 box(0, 12, 110, 14, 0, PINK, 0))
    yield puff(0, -41, 11, 5, WHITE, 3, n=6), circle(0, -52, 6, RED, 3), shine(-31, -16, 7, -70)
    yield face(0, -13, "cute", 0.85)


@toy(1059)
def honey_bunch():
    yield limb("M10-24l26-28", BROWN, 5), box(35, -47, 18, 18, 6, GOLD, 3, rot=42)
    yield sym("M0-20H28C62 6 48 54 22 55H0", ORANGE), box(0, -22, 72, 15, 7, TAN)
    yield path("M-30-26Q0-36 30-26v20a5 5 0 0 1-10 0q-4-10-10-4q-6 6-12-2q-6-4-8 8a6 6 0 0 1-12 0q0-8-8-8z", GOLD, 3)
    yield face(0, 22, "love")
    yield at(-40, -42, ellipse(2, -10, 5, 7, ICE, 2.5),
             inside(ellipse(0, 0, 12, 8, YELLOW, 3), line("M0-8v16M7-8v16", INK, 3)), circle(-6, -1, 1.6, INK, 0))


@toy(1060)
def maca_trois():
    for x, y, tilt, fill, mood in ((-6, 38, 0, MINT, "strain"), (10, 1, 7, LILAC, "calm"), (-6, -36, -9, PINK, "wink")):
        yield at(x, y, box(0, 12, 66, 13, 6, fill, 3.5), box(0, 4, 62, 8, 4, CREAM, 3),
                 path("M-34 0C-38-27 38-27 34 0z", fill, 3.5), face(0, -11, mood, 0.58), rot=tilt)


@toy(1061)
def piece_of_cake():
    yield inside(poly("-52 2 50 -8 50 44 -52 52", SAND), line("M-54 44L52 36", PINK, 8), line("M-54 8L52-2", SNOW, 10))
    yield path("M-52 2L18-34Q44-30 50-8z", ROSE)
    yield [puff(x, y, 6, 5, WHITE, 2.5, n=5) for x, y in ((22, -32), (36, -25), (46, -13))]
    yield path("M-12-22Q-12-42 2-48Q16-40 14-22Q0-12-12-22z", RED, 3.5), dots("-3 -34 6 -30 -4 -24", 1.5, YELLOW)
    yield face(2, 18, "happy", 0.8)


@toy(1062)
def pop_up_pete():
    slice_of_toast = sym("M0-17C26-19 26-3 18-2V17H0", TAN, 3.5), face(0, -2, "laugh", 0.5)
    yield at(-8, -38, slice_of_toast, rot=-12), line("M-36-24l-5-7M22-26l6-7", GOLD, 3.5), feet(52, SLATE, 28, 9)
    yield box(50, 10, 18, 9, 4, RED, 3)
    yield inside(box(-2, 20, 92, 62, 20, MINT), box(0, 48, 100, 12, 0, STEEL, 3)), box(-2, -9, 54, 7, 3, SLATE, 3)
    yield shine(-32, 4, 7), circle(32, 28, 5, GOLD, 2.5), face(-6, 17, "surprised", 0.9)


@toy(1076)
def slow_roll():
    yield limb("M-42-14l-6-18M-30-14l4-18", CREAM, 3, 3), dots("-48 -34 -26 -34", 5, PINK, 3)
    yield path("M-54 0a18 18 0 0 1 36 0v26H40q14 8 18 20H-30Q-56 46-54 0z", CREAM), circle(16, 2, 37, TAN)
    yield line("M16 2a5 5 0 0 1 10 0a11 11 0 0 1-22 0a17 17 0 0 1 34 0a24 24 0 0 1-46 10", COCOA, 5)
    yield path("M-12-22Q14-48 44-22q0 10-8 4q-4 10-11-2q-8-4-14 2q-6 6-9-3q-10 8-14-1z", WHITE, 3)
    yield face(-36, 3, "calm", 0.58)
