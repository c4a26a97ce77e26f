"""Birds, beasts and fish, most of them with young."""

from kit import *

from .keepsakes import blossom, chick, curler, pearls


@toy(4041)
def hedgehug():
    yield star(0, 0, 57, BROWN, 4, n=17, inner=0.76), feet(44, PEACH, 16, 10), mirror(circle(24, -25, 8, PEACH, 3))
    yield sym("M0-22Q28-44 31-4Q36 42 0 42", CREAM), face(0, -8, "happy", 0.85, "none"), circle(0, -2, 3.6, INK, 0)
    yield line("M-4 4q4 4 8 0", INK, 2.2), heart(0, 25, 1.5), mirror(limb("M29 16l-13 8", PEACH, 7, 3))


@toy(4050)
def owl_nighter():
    yield limb("M-54 50h104", BROWN, 7), leaf(44, 48, 0.8, GREEN, 20)
    yield inside(sym("M0-36Q16-38 34-52Q38-36 33-24C48 20 30 46 0 46", VIOLET), ellipse(0, 28, 22, 24, LILAC, 0))
    yield mirror(circle(15, -14, 16, CREAM, 3), eye(15, -14, "half", 1.7), line("M8-3q7 4 14 0", VIOLET.mid, 2),
                 ellipse(12, 47, 7, 4, GOLD, 2.6))
    yield poly("-5 -4 5 -4 0 7", GOLD, 2.6)
    yield line("M-12 20q4 6 8 0q4 6 8 0q4 6 8 0M-8 30q4 6 8 0q4 6 8 0", VIOLET.dark, 2)
    yield path("M34 0q16 16-2 34q-12-16 2-34z", NAVY, 3), curler(-10, -41, PINK, 10), curler(10, -41, MINT, -10)
    yield box(-44, 20, 20, 22, 4, RED, 3), line("M-46 4q-5-5 0-9t0-9", GREY.dark, 2.4), ellipse(-31, 22, 8, 6, NAVY, 3)


@toy(4051)
def significant_otter():
    yield ellipse(0, 30, 57, 20, BLUE), path("M30 22q18 0 24-18q8 26-22 32z", BROWN)
    yield ellipse(30, 2, 6, 11, COCOA, 3, rot=20)
    yield ellipse(4, 20, 38, 19, BROWN), dots("-50 -22 -12 -28", 6, BROWN, 3)
    yield inside(ellipse(-29, -8, 25, 22, BROWN), ellipse(-28, 0, 22, 17, SAND, 0)), face(-29, -8, "calm", 0.72, "cat")
    yield ellipse(-29, -6, 3.6, 2.6, INK, 0)
    yield line("M-46-2l-10-1M-46 3l-9 3", INK, 1.6), dots("2 -14 23 -14", 4, TAN, 2.4), ellipse(13, -3, 15, 13, TAN, 3)
    yield face(13, -4, "cute", 0.46)
    yield limb("M-10 20q10-2 18-9", COCOA, 7, 3), line("M-44 38q6 5 12 0M-8 44q6 4 12 0M28 41q6 3 12-2", SNOW, 2.6)
    yield heart(16, -38, 0.95, PINK)


@toy(4052)
def koalaty_time():
    def head(mood):
        return (mirror(puff(25, -14, 11, 11, GREY, 3.5, n=7), circle(25, -14, 6, ROSE, 0)), ellipse(0, 0, 26, 22, GREY),
                face(0, -1, mood, 0.8, "none", 16), ellipse(0, 3, 6, 9, BLACK, 2))

    yield leaf(42, -28, 0.9, MINT, 25), limb("M38-53v107", TAN, 13), leaf(42, 30, 0.7, MINT, 35)
    yield ellipse(4, 22, 27, 28, GREY)
    yield limb("M12 10l26-2M10 40l28-2", GREY, 11), at(2, -22, head("calm"))
    yield ellipse(-24, 36, 13, 15, GREY, 3), limb("M-22 32l12-4M-22 46l12-2", GREY, 5, 2.6)
    yield at(-32, 16, head("smile"), s=0.62, rot=-14)


@toy(4054)
def chill_mom():
    def penguin(fill, mood):
        return (mirror(ellipse(31, 10, 8, 22, fill, rot=-22)), feet(50, ORANGE, 14),
                inside(sym("M0-50C30-50 28-10 32 18Q34 50 0 50", fill), sym("M0-30Q20-48 22-16Q34 46 0 46", SNOW, 0)),
                face(0, -22, mood, 0.72, "beak"))

    yield at(-16, 2, penguin(NAVY, "lady"), limb("M-25-30C-26-60 26-60 25-30", PINK, 3, 2.4),
             mirror(puff(27, -26, 6, 8, PINK, 2.6)), s=0.98)
    yield at(33, 27, penguin(GREY, "bored"), s=0.55), limb("M18 25q15 6 30 0M18 33q15 6 30 0M44 34l6 14", RED, 6, 2.6)
    yield path("M19 6a14 14 0 0 1 28 0z", RED, 3), circle(33, -10, 4.5, WHITE, 2.4)
    yield star(42, -40, 11, ICE, 2.4, n=6, inner=0.4)


@toy(4055)
def mr_mom():
    yield poly("2 -44 6 -58 14 -47 25 -52 25 -39 37 -36 26 -24", PINK, 3), path("M22-2l24-10q8 16-2 30l-22-6z", PINK, 3)
    yield merge(limb("M14 22C24 58-16 62-14 44q4-9 11-2", ORANGE.mid, 9), ellipse(5, 10, 24, 25, ORANGE.mid),
                circle(6, -28, 21, ORANGE.mid),
                limb("M-8-26l-24 4", ORANGE.mid, 11), ellipse(-35, -22, 4, 9, ORANGE.mid))
    yield eye(3, -32, "big", 0.85), ellipse(13, -22, 5, 3, BLUSH, 0, 0.7), moustache(-14, -15, 0.65)
    yield bow(6, -7, 0.6, BLUE)
    yield ((circle(x, 9, 8, YELLOW, 2.4), face(x, 8, "smile", 0.3, cheeks=False)) for x in (-11, 6))
    yield path("M-20 14q18 4 38 0q-2 20-19 19q-16-2-19-19z", CREAM, 3), dots("-46 -42 -36 -52 -44 8", 4, ICE, 2.2)


@toy(4056)
def shellter():
    yield box(28, -30, 11, 22, 2, RED, 3), cloud(38, -50, 0.5), poly("44 30 58 36 44 40", LIME, 3)
    yield box(-12, 44, 16, 20, 7, LIME), box(32, 44, 16, 20, 7, LIME)
    yield inside(path("M-28 34C-30-36 50-36 48 34z", GREEN), line("M-20 10l12-8M40 10l-12-8", FOREST.dark, 2.4))
    yield path("M-26-6L10-40l36 34z", RED), circle(10, -18, 6, YELLOW, 2.6)
    yield path("M0 34v-16a10 11 0 0 1 20 0v16z", BROWN, 3)
    yield box(33, 20, 11, 11, 2, YELLOW, 2.4), circle(15, 23, 1.8, GOLD, 0), box(10, 36, 82, 9, 4, SAND)
    yield circle(-37, 16, 20, LIME), face(-37, 15, "lady", 0.6)


@toy(4057)
def slow_ma():
    yield limb("M-55-34L55-44", BROWN, 8), leaf(40, -40, 0.9, GREEN, 150), leaf(-44, -36, 0.75, GREEN, 20)
    yield merge(limb("M-14 16l-2-52M32 16l-6-56", TAN.mid, 13), ellipse(8, 22, 36, 23, TAN.mid))
    yield line("M-19-42v8M-13-43v8M23-46v8M29-47v8", INK, 2)
    yield at(-28, 20, circle(0, 0, 27, TAN), ellipse(0, 2, 21, 18, CREAM, 0),
             mirror(ellipse(12, 1, 9, 5.5, BROWN, 0, rot=25)),
             face(0, 0, "calm", 0.85, cheeks=False), ellipse(0, 3, 3.6, 2.6, INK, 0), blossom(-14, -21, 0.9), rot=-14)
    yield circle(8, -2, 11, SAND, 3), face(8, -3, "sleepy", 0.38)


@toy(4061)
def empty_nester():
    yield poly("14 0 44 -26 42 -12 54 -12 36 10", NAVY, 3), line("M-8-42l-4-10m4 10l5-10")
    yield inside(ellipse(-6, -10, 30, 33, BLUE), ellipse(-6, 16, 20, 18, PEACH, 0)), face(-6, -18, "cry", 0.85, "beak")
    yield inside(path("M-52 14q52 12 104 0Q48 54 0 54T-52 14z", BROWN),
                 line("M-48 24l40 14 34-14M-36 42l30-16 48 12M-14 50l60-26M-30 22l46 28", SAND.mid, 2.6))
    yield limb("M-54 14q54 14 108 0M-48 18l-8 12M46 18l10 10", TAN, 4, 2.6)
    yield at(-42, -6, box(0, 0, 17, 27, 4, PINK, 3), box(0, -1, 10, 16, 1, ICE, 0), rot=-15)
    yield ellipse(-33, 3, 7, 5, NAVY, 2.6)


@toy(4064)
def holy_moley():
    yield halo(0, -50, 1.15), mirror(wing(24, -4, 0.9)), path("M-29 36V-6C-29-48 29-48 29-6v42z", SLATE)
    yield shine(-14, -28, 6)
    yield mirror(circle(11, -13, 9, ICE, 2.6)), face(0, -12, "happy", 0.85, "none"), at(0, -1, MOUTHS["teeth"])
    yield ellipse(0, 0, 8, 6, PINK, 2.6)
    yield path("M-54 55q2-20 20-20q8-12 22-6q12-6 24 0q14-6 22 6q18 0 20 20z", BROWN)
    yield dots("-30 47 4 45 32 48", 2.6, COCOA.dark)
    yield mirror(ellipse(21, 28, 11, 8, PEACH, 3), line("M17 29v6M24 29v6", INK, 2))


@toy(4077)
def nut_hoarder():
    yield path("M0 50C60 56 50 6 40-12q22 2 16-22C44-70-4-52 8-10z", COPPER)
    yield line("M26 34C42 6 10-24 30-38", CREAM.dark, 5)
    yield at(-20, 0, mirror(path("M6-30Q12-56 20-50Q26-40 20-24z", ORANGE, 3.5)), feet(52, ORANGE, 15),
             ellipse(0, 28, 24, 24, ORANGE),
             merge(circle(0, -14, 22, ORANGE.mid), mirror(circle(17, -3, 14, ORANGE.mid))),
             mirror(circle(17, -1, 10, CREAM, 0)),
             face(0, -14, "cute", 0.8, "teeth"), ellipse(0, -11, 3, 2.2, INK, 0),
             sym("M0 24h12q0 16-12 21", SAND, 3), path("M-15 26a15 11 0 0 1 30 0z", COCOA, 3),
             mirror(circle(16, 32, 5, ORANGE, 2.6)))


@toy(4079)
def whale_done():
    def whale(fill, mood):
        body = path("M-52 6C-52-34 10-34 22-2Q36 6 38-12Q24-18 26-30q10 0 15 8q6-8 16-8"
                    "q2 14-9 19Q48 36-12 36Q-52 36-52 6z", fill)
        return inside(body, ellipse(-16, 36, 44, 18, ICE, 2.4)), face(-20, 2, mood, 0.85), shine(-34, -13, 6)

    yield limb("M-18-22q0-26-16-22M-18-22q0-28 16-22", ICE, 5, 2.6), heart(-18, -50, 0.6, PINK), drop(-45, -38, 0.5)
    yield drop(9, -38, 0.5)
    yield whale(Gradient(BLUE.dark, NAVY.light), "happy"), path("M4 16q14 0 14 14q-14 0-14-14z", BLUE, 3)
    yield at(28, 41, whale(MINT, "cute"), s=0.46)
    yield dots("-44 46 -30 52 -12 49", 3.6, ICE, 2.2)


@toy(4080)
def flamomgo():
    yield limb("M10 22v33h-10M18 22l18 14-30 4", PINK, 3, 2.6)
    yield merge(limb("M-18-38C14-30-34 0-10 10", PINK.mid, 10),
                path("M-16 6Q4-18 34-4l20-8Q46 28 10 26Q-14 26-16 6z", PINK.mid), circle(-22, -39, 15, PINK.mid))
    yield inside(path("M-33-44Q-56-42-51-16Q-44-30-31-30z", CREAM, 3), circle(-52, -20, 11, BLACK, 0))
    yield eye(-22, -40, "lashes", 0.9), ellipse(-16, -31, 4, 2.5, RED.mid, 0, 0.7), curler(-13, -52, MINT, 30)
    yield pearls(-14, -14, 9, 3)
    yield chick(20, -17, 0.8, WHITE, "happy"), path("M4 4q14-8 34-2q-4 16-20 16q-12-2-14-14z", ROSE, 3)


@toy(4081)
def forget_me_not():
    yield mirror(box(15, 42, 20, 28, 8, LILAC), dots("11 52 19 52", 2.4, SNOW)), ellipse(0, 24, 28, 22, LILAC)
    yield mirror(blob("16 -32 42 -42 56 -20 46 10 22 4", LILAC), blob("24 -26 41 -33 48 -18 42 1 26 -2", ROSE, 0))
    yield mirror(path("M12 2q10 4 9 16q-12-2-15-12z", CREAM, 2.6))
    yield merge(circle(0, -16, 27, LILAC.mid), limb("M0 0C-4 40 30 40 32 22", LILAC.mid, 12))
    yield face(0, -18, "lady", 0.85, "none")
    yield line("M-4-4h8M-4 4h8", VIOLET.mid, 2), bow(10, 29, 0.7, RED, -60)
    yield (blossom(x, y, 0.95, BLUE) for x, y in ((-19, -41), (19, -41), (0, -47)))


@toy(4082)
def fairy_codmother():
    yield ellipse(12, -26, 10, 22, ROSE, 3, rot=20), ellipse(26, -18, 8, 18, ROSE, 3, rot=55)
    yield path("M26 12Q40-10 57-8Q48 12 57 34Q40 34 26 12z", VIOLET)
    yield inside(ellipse(-4, 12, 38, 27, MINT), ellipse(-8, 38, 36, 14, CREAM, 0),
                 line("M14 0q7 5 0 10q7 5 0 10M24 5q6 5 0 10", TEAL.mid, 2.2))
    yield path("M-30-6l6-48 24 42z", VIOLET), star(-20, -24, 6, GOLD, 0), limb("M-32-6L2-13", WHITE, 4, 2.6)
    yield face(-18, 9, "lady", 0.68, "o"), glasses(-18, 9, 0.68), limb("M-20 46L-48 28", WHITE, 2.5, 2.2)
    yield star(-48, 26, 11, GOLD, rot=-20)
    yield path("M-4 30q4 20-16 18q-2-14 16-18z", VIOLET, 3), sparkle(-48, -14), sparkle(44, -44)
    yield sparkle(22, 50, 0.8, PINK)


@toy(4084)
def mameleon():
    yield limb("M-52 32L30 38", BROWN, 7), leaf(-40, 34, 0.8, GREEN, 200)
    yield limb("M28 6C62 10 58 54 36 52S26 28 40 34", VIOLET, 8)
    yield star(6, 0, 33, GOLD, 3, n=12, inner=0.75), limb("M-10 14l-4 17M20 16l-2 19", MINT, 7)
    yield inside(ellipse(6, 2, 33, 25, MINT), (box(x, 2, 11, 60, 0, c, 0, rot=8) for x,
                                               c in ((2, YELLOW), (13, ORANGE), (24, PINK), (35, VIOLET))))
    yield path("M-56-4Q-50-32-26-32L-8-44Q4 12-30 12Q-52 12-56-4z", GREEN), line("M-54-2q12 8 24 4")
    yield ellipse(-19, 2, 5, 3, BLUSH, 0, 0.7)
    yield circle(-28, -15, 12, LIME, 3), circle(-27, -15, 7, SNOW, 0), eye(-24, -15, "open", 0.8)
    yield limb("M34-30q14 0 10-9q-5-2-5 2", PINK, 3, 2.4), ellipse(27, -32, 11, 8, PINK, 3)
    yield circle(16, -37, 8, PINK, 3), eye(15, -38, "open", 0.55)


@toy(4085)
def tall_order():
    yield limb("M-10 38v17M2 40v15M22 40v15M32 36v19", GOLD, 6, 3), limb("M36 26q12 0 14 14", GOLD, 2.5, 2.4)
    yield circle(50, 42, 4, BROWN, 2.4)
    yield inside(path("M-22-26h16l6 44h24q14 0 14 14t-14 12h-28q-16 0-16-16z", GOLD),
                 dots("-16 -4 -6 8 -12 22 6 32 22 26 30 38 -8 38", 4.6, COPPER.mid))
    yield cloud(-42, 16, 0.6), cloud(32, -14, 0.8), sparkle(40, -44), pearls(-13, -7, 10, 4)
    yield at(-15, -30, mirror(limb("M7-14l2-8", GOLD, 3, 2.4), circle(9, -24, 4, BROWN, 2.4),
                              ellipse(22, -10, 9, 5, GOLD, 3, rot=-25)),
             ellipse(0, -2, 19, 16, GOLD), ellipse(0, 10, 16, 10, PEACH, 3), face(0, -5, "lady", 0.66, "none"),
             dots("-4 7 4 7", 1.4),
             line("M-5 12q5 4 10 0", INK, 2))


@toy(4087)
def special_delivery():
    yield limb("M28 16l4 38h-8M36 14l16 16-14 8", ORANGE, 3, 2.6)
    yield merge(limb("M2-36q10 16 6 36", SNOW, 10), ellipse(28, 4, 26, 17, SNOW), circle(0, -38, 14, SNOW))
    yield inside(path("M18 2Q20-34 56-40q2 12-5 16q4 10-5 14q0 12-28 12z", WHITE, 3.5), circle(62, -36, 19, BLACK, 0))
    yield path("M-34-34L-54 14Q-58 42-32 42T-12 12z", BLUE), ellipse(-33, 10, 15, 16, PEACH, 3)
    yield face(-33, 10, "sleepy", 0.48), line("M-33-4q5 3 0 5", INK, 2)
    yield path("M-54 16q21 18 42 0q4 26-20 26t-22-26z", BLUE, 3), path("M-11-43l-44 9 44 2z", ORANGE, 3)
    yield bow(-34, -40, 0.7, BLUE)
    yield eye(-1, -38, "open", 0.8), path("M-11-48l2-9h20l1 11z", NAVY, 2.6), line("M-16-48l28 2")


@toy(4088)
def drama_llama():
    yield limb("M-16 40v14M-2 42v12M22 42v12M36 40v14", SAND, 7, 3), puff(48, 14, 6, 6, CREAM, 3, n=6)
    yield merge(puff(10, 26, 34, 17, CREAM.mid, n=12), puff(-16, -2, 14, 28, CREAM.mid, n=10))
    yield inside(path("M4 7h30v20q-15 12-30 0z", PINK, 3), line("M4 20l5-5 5 5 5-5 5 5 5-5 5 5", YELLOW, 2.6))
    yield dots("7 33 19 37 31 33", 3, MINT, 2)
    yield at(-18, -25, mirror(ellipse(13, -21, 5, 12, CREAM, 3, rot=14)), ellipse(0, 0, 21, 18, CREAM),
             puff(0, -16, 10, 4, PINK, 2.6),
             ellipse(0, 8, 9, 8, PEACH, 0), face(0, -2, "laugh", 0.68, "o"), rot=-12)
    yield limb("M-6-24Q18-40 28-22M-30-20q-18-8-22 10", BLUE, 4, 2.4), drop(33, -9, 0.6), drop(-52, 4, 0.6)
    yield pearls(-16, -2, 14, 6)


@toy(4092)
def foxglove():
    yield inside(path("M-2 52C56 62 66 10 44-18C36 10 14 10 4 24z", ORANGE),
                 path("M30-24h34v34l-9-4-6 8-6-8-13 2z", CREAM, 2.4))
    yield at(-14, 0, feet(53, COCOA, 12, 9), inside(ellipse(0, 28, 21, 25, ORANGE), ellipse(0, 22, 11, 19, CREAM, 0)),
             mirror(poly("8 -34 30 -56 32 -22", ORANGE), poly("18 -33 27 -44 28 -28", COCOA, 0)),
             inside(sym("M0-38Q30-38 39-8Q20 8 0 10", ORANGE), mirror(ellipse(22, 2, 22, 14, CREAM, 0, rot=-10))),
             face(0, -15, "wink", 0.9, "none"), ellipse(0, -2, 4, 3, INK, 0), line("M-3 4q5 2 8-2", INK, 2),
             blossom(-24, -36, 0.9, VIOLET),
             mirror(at(25, 26, path("M-7 8v-4l-6-6q0-5 6-2q0-12 8-12t8 12l-2 12z", VIOLET, 3),
                       box(0, 10, 18, 7, 3, WHITE, 2.6), rot=30)),
             heart(0, 30, 0.8))
