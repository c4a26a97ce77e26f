"""Common toys of the internet: the small troubles of a day at the screen."""

from kit import *

from .gadgets import *


@toy(3025)
def low_battery():
    yield at(-4, 4, limb("M24 6q18 4 16 24", GREY, 6), limb("M-24 2q-22-12-8-30", GREY, 6),
             box(0, -46, 22, 14, 4, GOLD),
             inside(box(0, 4, 54, 90, 11, WHITE), box(0, 44, 60, 22, 0, RED, 3)), face(0, -10, "sleepy", 0.85, "wavy"),
             letters(0, 19, "1%", 13, RED.dark), rot=-12)
    yield bolt(42, -36, 1.1)


@toy(3026)
def sad_raccoon():
    yield inside(ellipse(32, 30, 14, 30, GREY, rot=48), line("M30 0l26 30M19 10l26 30M8 20l26 30", BLACK, 7))
    yield at(-10, 0, feet(52, BLACK, 17), ellipse(0, 30, 26, 24, GREY), ellipse(0, 34, 14, 15, WHITE, 0),
             mirror(circle(13, 30, 6, BLACK, 3)),
             mirror(path("M12-38q14-22 22-14q4 8-2 26z", SLATE)),
             inside(sym("M0-42q30 0 36 22l10 12q-16 22-46 22", GREY),
                    mirror(ellipse(18, -14, 18, 12, SLATE.dark, 0, rot=18)), ellipse(0, 3, 15, 11, SNOW, 0)),
             mirror(circle(16, -15, 8, SNOW, 0), line("M8-29l13 4")), eye(-16, -14, "big", 0.9),
             eye(16, -14, "big", 0.9),
             ellipse(0, -3, 4.5, 3, INK, 0), at(0, -3, MOUTHS["frown"]), drop(23, 0, 0.65))


@toy(3027)
def one_bar():
    yield limb("M-50-26q50-44 100 0", WHITE, 11), limb("M-35-6q35-30 70 0", WHITE, 11)
    yield path("M0 56L-32 17q32-30 64 0z", GREEN), face(0, 19, "strain", 0.7), drop(42, 28, 0.8), shine(-14, 10, 4)


@toy(3028)
def pointer():
    yield poly("-36 -56 -36 38 -13 19 3 55 28 44 12 11 44 10", WHITE), face(-9, -8, "smug", 0.7, gap=12)
    yield bow(5, 27, 0.8, rot=-24), line("M-46-50l-9-4M-46-38l-10 4M-20-54l8-4", GOLD.dark, 4)


@toy(3029)
def recycle_ben():
    yield puff(-12, -16, 12, 11, WHITE, 3, n=6), box(13, -16, 20, 22, 2, YELLOW, 3, rot=20), arms(30, 8, GREEN, 16, 16)
    yield poly("-34 -6 34 -6 27 55 -27 55", GREEN), box(0, -6, 76, 10, 5, FOREST, 3.5), face(0, 12, "sad", 0.8, "o")
    yield around(3, line("M-6-6l5-3 5 3", SNOW, 3), x=0, y=41)
    yield at(6, -38, limb("M-9-8v-7h18v7", FOREST, 3, 2.5), path("M-38 4q2-14 38-14t38 14z", GREEN), rot=16)


@toy(3030)
def curius_llama():
    yield limb("M-14 36v17M2 36v17M24 36v17M36 34v19", SAND, 6, 3), puff(48, 14, 6, 6, CREAM, 3, n=5)
    yield ellipse(-34, -46, 5, 12, CREAM, 3, rot=-15), ellipse(-6, -46, 5, 12, CREAM, 3, rot=15)
    yield merge(puff(10, 26, 32, 16, CREAM.mid), box(-18, 2, 28, 52, 12, CREAM.mid),
                ellipse(-20, -22, 23, 19, CREAM.mid))
    yield puff(-20, -39, 9, 5, WHITE, 2.6, n=6)
    yield inside(path("M2 7h28v20q-14 9-28 0z", PINK, 3), line("M0 18l6 4 5-4 5 4 5-4 5 4 5-4", MINT, 3))
    yield ellipse(-20, -13, 9, 7, SAND, 0), face(-20, -23, "surprised", 0.7, "cat")
    yield letters(32, -30, "?", 36, VIOLET, 3, 1.3, 12)


@toy(3031)
def zip_folder():
    yield path("M-52 34v-68q0-6 6-6h28l9 10h52q6 0 6 6v58z", ORANGE), box(6, -16, 70, 26, 3, WHITE, 3, rot=-5)
    yield path("M-47-16h98q5 0 4 6l-5 44q-1 6-7 6h-90q-7 0-6-6z", GOLD), face(0, 1, "wink", 1, "none")
    yield box(0, 20, 62, 10, 4, STEEL, 2.6), line("M-22 16v8m8-8v8m8-8v8m8-8v8m8-8v8m8-8v8", INK, 2)
    yield box(32, 38, 12, 32, 6, RED, 3, rot=-12), circle(34, 46, 2.6, INK, 0)


@toy(3032)
def megabite():
    yield path("M-46 32h92q0 20-20 20h-52q-20 0-20-20z", TAN), box(0, 26, 100, 16, 8, COCOA)
    yield poly("-46 15 46 15 30 22 18 34 4 22 -40 22", GOLD, 3)
    yield limb("M-48 12q6 7 12 0t12 0t12 0t12 0t12 0t12 0t12 0t12 0", GREEN, 6, 3), line("M-14-36v-22")
    yield poly("-14 -58 8 -51 -14 -44", RED, 2.6)
    yield path("M-48 6q-2-44 48-44h16v10h10v10h10v10h11v14z", ORANGE), dots("-30 -18 -18 -28 -2 -30 -38 -4", 2, SNOW)
    yield face(-4, -13, "surprised", 0.8)


@toy(3033)
def microchips():
    for x, y, lean in ((-28, -14, -18), (28, -16, 17), (-14, -24, -8), (15, -22, 9), (0, -29, 0)):
        yield box(x, y, 12, 54, 3, GOLD, 3, rot=lean)
    yield mirror(limb("M30 12h16v5M28 27h15v5M26 42h14v5", STEEL, 3, 2.5))
    yield path("M-36-8q36 20 72 0l-7 62h-58z", FOREST), box(0, 27, 48, 32, 5, LIME, 2.6), face(0, 24, "happy", 0.7)


@toy(3034)
def blog_log():
    yield limb("M-20 0l-8-22", BROWN, 9), leaf(-28, -24, 0.9, rot=-30), box(0, 18, 110, 50, 22, BROWN)
    yield line("M-44 6h14M-46 30h10M8 34h12", COCOA, 2.4)
    yield ellipse(39, 18, 17, 25, SAND), ellipse(39, 18, 8, 14, None, 2), face(-10, 15, "calm", 0.85)
    yield speech(24, -33, line("M-9-5h18M-9 0h18M-9 5h10", VIOLET, 2.2), s=1.4)


@toy(3035)
def peapodcast():
    yield limb("M0 30v22", SLATE, 5, 3), box(0, 54, 36, 7, 3, SLATE, 3), limb("M-47-14c0-50 94-50 94 0", VIOLET, 5, 3)
    yield path("M-56-14q56-30 112 0q-56 40-112 0z", FOREST)
    for x, mood in ((-28, "calm"), (28, "bored"), (0, "happy")):
        yield circle(x, -14, 16, LIME, 3.5), face(x, -16, mood, 0.48)
    yield path("M-56-14q56 26 112 0q-10 36-56 36t-56-36z", GREEN), mirror(box(51, -12, 13, 26, 6, PINK, 3))
    yield box(0, 27, 22, 30, 11, STEEL, 3), line("M-6 20h12M-6 26h12M-6 32h12", INK, 2)


@toy(3036)
def shellfie():
    yield at(-10, 0, path("M-24 30L-44 0a12 12 0 0 1 8-20a13 13 0 0 1 22-12a15 15 0 0 1 28 0a13 13 0 0 1 22 12a12 12 0 0 1 8 20L24 30z", PINK),
             mirror(line("M14-30l-8 40M35-18L16 14", PINK.deep, 2.2)), circle(0, 13, 23, WHITE),
             face(0, 11, "wink", 0.7),
             path("M-44 30q44 8 88 0q-4 26-44 26t-44-26z", PINK),
             line("M0 38v16M-20 37l5 15M20 37l-5 15", PINK.deep, 2.2))
    yield limb("M24 30l22-56", STEEL, 3, 2.5), phone(45, -39, 1, VIOLET, 14), sparkle(24, -52, 0.9)


@toy(3037)
def hotspot():
    yield path("M-10-20c20-16 48-4 44 22c-4 34-40 60-84 50c26-8 30-50 40-72z", RED)
    yield limb("M16-26q0-8 6-12", FOREST, 5, 3)
    yield path("M-10-20q24-20 42 6l-12-2-7 7-8-9z", GREEN, 3), face(6, 10, "laugh", 0.75, rot=12), shine(-16, 32, 5)
    yield signal(-20, -28, 1.25, ORANGE, -40), signal(40, -34, 0.85, ORANGE, 40)


@toy(3038)
def screen_saver():
    yield inside(circle(0, 4, 50, WHITE), turn(45, around(4, box(0, -42, 32, 36, 0, RED, 3), y=4), y=4))
    yield circle(0, 4, 30, BLUE)
    yield box(0, 26, 12, 14, 2, GREY, 3), box(0, 33, 34, 7, 3, GREY, 3), box(0, -2, 62, 50, 8, STEEL)
    yield box(0, -3, 49, 36, 5, MINT, 3)
    yield face(0, -5, "happy", 0.75), drop(-52, 48, 0.7, rot=30), drop(52, -44, 0.7, rot=210)


@toy(3039)
def comment_troll():
    yield at(-6, 0, feet(53, FOREST, 17), mirror(path("M26-6l22-12q2 22-20 28z", GREEN)),
             path("M-14-18l-6-22 14 8 4-20 9 20 10-6-3 20z", ORANGE, 3),
             inside(path("M0-24c36 0 30 30 36 50q4 26-36 26t-36-26c6-20 0-50 36-50z", GREEN),
                    box(0, 48, 90, 22, 0, BROWN, 3)),
             face(0, -2, "angry", 0.95, "none"), line("M-17 19q17 10 34 0"), mirror(poly("8 23 16 20 14 11", SNOW, 2)),
             ellipse(0, 8, 8, 7, LIME, 2.6))
    yield speech(37, -42, letters(0, 0, "#!", 12, RED.dark), s=1.15)


@toy(3040)
def advice_duck():
    yield merge(path("M-38 14q30-10 64 0q16 0 26-14q10 54-44 54h-18q-40-4-28-40z", YELLOW.mid),
                circle(-14, -12, 27, YELLOW.mid))
    yield path("M-4 24q18-6 34-2q-4 22-22 18q-12-4-12-16z", GOLD, 3), face(-16, -14, "smile", 0.85, "none")
    yield glasses(-16, -14, 0.85), ellipse(-19, 1, 14, 6, ORANGE, 3)
    yield box(-14, -37, 30, 12, 3, BLACK, 3), poly("-46 -44 -14 -56 18 -46 -14 -36", BLACK, 3)
    yield line("M-14-46l-27 4v12", GOLD, 2.6)
    yield circle(38, -34, 11, YELLOW, 3), box(38, -20, 10, 7, 2, STEEL, 2.4)
    yield line("M38-56v5M53-46l4-4M23-46l-2-2", GOLD.dark)


@toy(3041)
def bad_advice_duck():
    yield box(-44, 4, 13, 104, 5, ICE), puff(-44, -49, 10, 5, WHITE, 3, n=6), line("M-45-30v20M-45 20v16", SNOW, 3)
    yield ellipse(8, 54, 11, 4, ORANGE, 3), ellipse(32, 54, 11, 4, ORANGE, 3), limb("M-8-8q-14 8-30 0", TONGUE, 5, 2.5)
    yield merge(path("M4 0q-16 48 18 50q30 0 34-34q-14 6-24-16z", LILAC.mid), circle(17, -22, 23, LILAC.mid))
    yield line("M18 24q6 18 22 6")
    yield box(19, 1, 38, 10, 5, RED, 3), face(17, -26, "surprised", 0.8, "none", 11), ellipse(0, -11, 15, 6, ORANGE, 3)
    yield poly("2 -39 0 -55 12 -44", RED, 3), poly("22 -44 35 -55 33 -38", RED, 3)


@toy(3042)
def copypasta():
    def bowl(fill):
        yield puff(0, -10, 28, 15, YELLOW, 3.5), line("M-22-4q2-16 12-8t12-4t14 4M-12-2q6-8 12-2t16 0", GOLD.dark, 2.4)
        yield circle(2, -26, 9, COPPER, 3)
        yield box(0, 30, 28, 8, 3, fill, 3), path("M-36-2h72q-2 32-36 32t-36-32z", fill), face(0, 11, "happy", 0.7)
    yield at(22, -22, bowl(LILAC), s=0.95), at(-17, 20, bowl(BLUE), s=1.08)
    yield circle(42, 40, 12, GREEN, 3), letters(42, 40, "+", 20, SNOW, 2.6)


@toy(3043)
def binge_potato():
    yield box(0, 14, 92, 56, 16, TEAL), limb("M4-32q-2-8 2-12", GREEN, 3, 2.4), leaf(6, -42, 0.7, rot=60)
    yield leaf(5, -42, 0.6, rot=-45)
    yield blob("0 -36 24 -24 29 10 22 36 -20 36 -29 8 -22 -24", TAN), dots("-14 -22 16 14 -16 20", 1.8, BROWN)
    yield face(0, -8, "bored", 0.85)
    yield feet(54, COCOA, 38, 6), box(0, 42, 84, 18, 7, MINT), mirror(box(46, 31, 20, 40, 9, MINT))
    yield feet(33, TAN, 12, 8)
    yield box(33, 4, 11, 26, 3, BLACK, 2.6, rot=25), circle(36, -2, 2, RED, 0)


@toy(3044)
def ping():
    yield at(-8, 0, box(0, 40, 18, 38, 6, TAN), inside(ellipse(0, -12, 36, 39, RED), box(0, 27, 70, 16, 0, TAN, 3)),
             shine(-18, -34, 7), face(0, -12, "bored", 0.95), rot=-24)
    yield circle(46, -42, 10, WHITE, 3.5), dots("40 -18 42 -5 42 8", 2.6)


@toy(3045)
def weekday_frog():
    yield at(-6, 0, mirror(ellipse(28, 40, 16, 13, GREEN), ellipse(34, 53, 14, 5, GREEN, 3)),
             ellipse(0, 28, 27, 27, WHITE),
             poly("0 8 7 16 4 20 8 40 0 47 -8 40 -4 20 -7 16", RED, 2.6),
             merge(ellipse(0, -13, 42, 25, GREEN.mid), mirror(circle(22, -36, 14, GREEN.mid))),
             mirror(circle(22, -36, 9, SNOW, 2), eye(22, -37, "half", 1.3), ellipse(29, -10, 6, 3.6, BLUSH, 0, 0.6)),
             line("M-16-6q16-4 32 0"))
    yield limb("M50 18q12 5 0 12", PINK, 2.5, 2.2), box(40, 24, 22, 24, 5, PINK, 3)
    yield line("M43 5q-5-5 0-9t0-9", GREY, 2.6)


@toy(3046)
def broken_link():
    def half(fill):
        """A whole ring, and the stump of the one that snapped."""
        yield limb("M-15-10a15 15 0 0 1 30 0v12a15 15 0 0 1-30 0z", fill, 9)
        yield path("M-7 32v-20a7 7 0 0 1 14 0v22l-5-5-4 6z", STEEL, 3)
    yield at(-28, 26, half(GOLD), rot=225), at(26, -28, half(BLUE), rot=45)
    yield eye(30, -45, "wide", 1), eye(45, -31, "wide", 1), drop(51, -10, 0.7), eye(-45, 26, "wide", 1)
    yield eye(-29, 42, "wide", 1)
    yield star(-20, -22, 10, YELLOW, 2.4, n=6), letters(30, 42, "404", 16, RED, 3, 2, rot=-10)


@toy(3047)
def notifi_bell():
    yield at(-4, 2, circle(0, -45, 7, GOLD), circle(8, 42, 11, ORANGE),
             sym("M0-42q30 0 30 36q0 20 14 30q4 12-8 12h-36", GOLD),
             line("M-38 25h76", GOLD.deep, 2.4), shine(-15, -28, 7), face(0, -2, "surprised", 0.85, "laugh"), rot=-14)
    yield circle(36, -36, 19, RED), letters(36, -36, "99", 14, SNOW), line("M-52-8q-4-14 4-26M50 0q6 6 6 16")


@toy(3048)
def paper_jam():
    yield poly("-18 -24 -28 -38 -16 -44 -20 -56 18 -57 24 -46 14 -40 20 -24", WHITE, 3)
    yield line("M-10-49h20M-12-38h18", BLUE, 2.4)
    yield box(0, 20, 74, 72, 18, WINE), shine(-26, -2, 6, -60)
    yield poly("-27 8 -8 5 4 9 27 5 25 24 28 43 4 41 -10 45 -27 41 -24 26", CREAM, 2.6)
    yield inside(path("M-30-28h60l12 20-14-3-9 6-10-5-9 5-9-5-10 5-9-6-14 3z", RED, 3.5),
                 dots("-22 -20 -8 -16 6 -21 20 -17", 2.6, SNOW))
    yield face(0, 22, "strain", 0.75)


@toy(3049)
def sock_puppet():
    yield puff(6, -44, 17, 10, ORANGE, 3, n=7), poly("-44 -16 0 -14 -40 12", WINE, 3)
    yield inside(path("M2 55q4-24-4-40q-20 8-38 4q-10-6-2-12l34-14q-20 0-40-4q-12-10 0-20q60-26 80 4q14 24 8 82z",
                      BLUE),
                 line("M-4 22h50M-4 35h50", SNOW, 6), box(22, 52, 50, 14, 0, RED, 3), circle(40, -22, 14, RED, 3))
    yield eye(-18, -35, "wide", 1.4), circle(5, -29, 9, GOLD, 2.6), eye(5, -29, "cross", 0.7)
    yield ellipse(12, -10, 6, 3.6, BLUSH, 0, 0.7), heart(-36, 42, 1.1)
