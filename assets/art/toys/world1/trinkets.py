"""Common toys of the arcade: small prizes from the bottom shelf."""

from kit import *


@toy(1030)
def airhead():
    yield limb("M4 28q-16 10-6 17t-20 11", WHITE, 2, 2), poly("6 20 13 33 -3 31", RED, 3)
    yield at(8, -18, sym("M0-39C48-39 42 26 0 42", RED), shine(-16, -22), face(0, 0, "silly", 0.9), rot=6)


@toy(1031)
def kite_nice():
    yield line("M-2 26Q-4 54-24 46T-54 50", INK, 3), bow(-14, 47, 0.65, PINK, 70), bow(-42, 44, 0.65, GOLD, 80)
    yield at(16, -18,
             inside(poly("0 -42 38 -8 0 50 -38 -8", BLUE), poly("0 -44 40 -8 0 -8", YELLOW, 0),
                    poly("0 -8 -40 -8 0 52", ROSE, 0),
                             poly("0 -8 40 -8 0 52", MINT, 0)), face(0, -4, "happy", 0.8), rot=22)


@toy(1032)
def dizzy_lizzy():
    yield turn(14, box(0, -38, 13, 32, 6, GOLD), limb("M0 40v12", GOLD, 4),
               inside(sym("M0-30Q40-30 52-4Q34 26 0 44", ROSE), line("M-50-18q50 12 100 0", VIOLET, 10),
                      line("M-40 24q40 12 80 0", MINT, 9)),
               face(0, 4, "dizzy", 0.8))
    yield line("M-46 34q6 12 20 15M18 50q16 0 26-10", BLUE, 3.5)


@toy(1033)
def yo_yolanda():
    yield limb("M22 0Q46-20 34-40", WHITE, 2, 2), limb("M34-40a8 8 0 1 1 1 0", WHITE, 2, 2)
    yield circle(0, 14, 39, TEAL), circle(-14, 18, 39, MINT), circle(-14, 18, 29, CREAM, 3)
    yield face(-14, 16, "lady", 0.82), shine(-34, -8, 6, -45)


@toy(1034)
def dicey():
    yield poly("-48 -22 -20 -48 50 -48 26 -22", WHITE), poly("26 -22 50 -48 50 22 26 50", LILAC)
    yield rect(-48, -22, 74, 72, 6, WHITE)
    yield ellipse(2, -35, 9, 5, RED, 0)
    yield [ellipse(x, y, 3.5, 6, VIOLET.dark, 0) for x, y in ((43, -24), (38, 0), (33, 26))]
    yield dots("-35 -9 13 -9 -35 37 13 37", 6, PINK), face(-11, 11, "smug", 0.85)


@toy(1035)
def quackers():
    yield path("M-36 8Q0 0 26 10Q42 10 52-4Q64 54 2 52Q-52 52-36 8z", GOLD)
    yield path("M0 22q18 4 32-2q-2 22-20 19q-12-3-12-17z", YELLOW, 3)
    yield circle(-16, -14, 28, YELLOW), path("M-34-12q-10 2-22-3q-2 18 22 14z", ORANGE, 3.5)
    yield eye(-22, -18, "big", 0.9), ellipse(-10, -5, 6, 4, BLUSH, 0, 0.6)
    yield at(-10, -41, poly("-15 0 -19 -13 19 -13 15 0", WHITE, 3), box(0, 0, 34, 7, 3, BLUE, 3), rot=12)


@toy(1036)
def sole_mate():
    yield inside(path("M-10-48H38V20Q38 36 22 44L-16 55C-48 60-54 24-28 19L-10 12z", LILAC),
                 line("M-12-30h54M-12 6h54", SNOW, 6), circle(-42, 42, 22, PINK, 3), circle(38, 36, 18, PINK, 3))
    yield box(14, -48, 56, 16, 5, PINK), line("M0-52v8M14-52v8M28-52v8", INK, 2, 0.4), face(14, -12, "sad", 0.75)
    yield heart(-34, -18, 1, RED, -15)


@toy(1037)
def drizzle():
    yield path("M-36 18a19 19 0 0 1-3-38a26 26 0 0 1 48-14a19 19 0 0 1 29 14a19 19 0 0 1-2 38z", ICE), shine(-22, -34)
    yield face(0, -8, "cry", 0.95), drop(-30, 38, 1.1), drop(0, 47, 1.1), drop(30, 36, 1.1)


@toy(1038)
def starlet():
    yield [limb(d, fill, 7, 3) for d,
           fill in (("M-4-6Q-36 6-52 34", PINK), ("M4 0Q-28 18-40 52", MINT), ("M14 8Q-8 24-18 50", VIOLET))]
    yield star(14, -12, 46, GOLD, 4, inner=0.58, rot=12), face(14, -12, "lady", 0.8, "open", rot=12)
    yield sparkle(-40, -36, 1.2)


@toy(1039)
def snoozy_moon():
    yield path("M2-44C-62-38-62 52 6 55Q40 55 52 24C6 42-18-6 2-44z", YELLOW)
    yield path("M-30-36Q-6-68 34-40L2-36-4-22z", BLUE), limb("M-32-34L-4-24", WHITE, 6, 3), circle(36, -36, 7, WHITE, 3)
    yield face(-18, 16, "sleepy", 0.72, rot=20), letters(26, -4, "Z", 13, VIOLET.light, 3, 2)
    yield letters(46, -14, "Z", 9, VIOLET.light, 2.5, 2)


@toy(1040)
def tickety_boo():
    yield turn(-20, path("M-52-29H52V-10a10 10 0 0 0 0 20V29H-52V10a10 10 0 0 0 0-20z", ORANGE),
               box(-8, 0, 56, 42, 6, CREAM, 2.5),
               line("M27-22v5m0 8v5m0 8v5m0 8v5", INK, 2.5), star(41, -18, 6, YELLOW, 0), star(41, 19, 6, YELLOW, 0),
               face(-8, -2, "wink", 0.8))


@toy(1041)
def joy():
    yield box(34, 22, 20, 16, 6, GOLD, 3), ellipse(-6, 26, 20, 11, BLACK), limb("M-6 22L-14-10", STEEL, 9)
    yield box(0, 41, 102, 30, 11, VIOLET), dots("-32 41 -16 41", 4.5, MINT, 2), box(24, 41, 26, 7, 3, PINK, 2)
    yield circle(-18, -27, 30, RED), shine(-31, -43, 7), face(-18, -27, "laugh", 0.82, rot=-12)


@toy(1042)
def kingpin():
    yield circle(30, 33, 23, VIOLET), dots("28 22 39 25 32 33", 3.2)
    yield at(-16, 4,
             inside(sym("M0-50C24-50 15-28 11-20C8-8 40 10 16 53H0", WHITE), line("M-20-22h40M-20-13h40", RED, 5)),
             face(0, 18, "smug", 0.75), crown(0, -49, 0.7), rot=-8)


@toy(1043)
def big_fan():
    yield limb("M0 0v54", TAN, 6)
    for index, fill in enumerate((PINK, BLUE, GOLD, MINT)):
        yield at(0, -10, path("M0 0V-47C32-46 36-10 0 0z", fill, 3.5), path("M0 0V-46Q18-26 10-4z", fill.pale, 2),
                 rot=index * 90 + 25)
    yield circle(0, -10, 17, CREAM, 3.5), face(0, -12, "happy", 0.5)


@toy(1044)
def wicky():
    yield limb("M34 44c26 0 20-28 2-18", GOLD, 4), line("M-6-20v-12", INK, 3), flame(-6, -39, 1.15)
    yield inside(box(-6, 12, 46, 66, 7, LILAC),
                 path("M-32-24h52v16q-4 12-10 0q-6-6-10 0q-6 6-11-2q-7 16-12 2h-9z", CREAM, 2.5))
    yield path("M-48 40H38q-4 16-20 16h-46q-16 0-20-16z", GOLD), face(-6, 15, "bored", 0.72)


@toy(1045)
def umbella():
    yield turn(-12, limb("M0 0v42a10 10 0 0 0 20 0", GOLD, 6), limb("M0-44v-8", GOLD, 4),
               inside(sym("M0-44C32-44 54-22 56 8Q42-4 28 8Q14-2 0 8", VIOLET), sym("M0-44Q28-30 28 10H0", LILAC, 2.5)),
               face(0, -16, "lady", 0.72))
    yield drop(-38, 40, 0.8)


@toy(1046)
def flossy():
    yield inside(poly("-13 10 13 10 0 59", WHITE), line("M-14 32l28-8M-14 46l28-8", BLUE, 5))
    yield inside(puff(0, -16, 40, 35, Gradient("#ffb3d9", "#c3c4ff"), n=10),
                 line("M-26-32q8-12 20-8M12-38q12-2 16 8", SNOW, 3.5, 0.7))
    yield face(0, -13, "cute", 0.95)


@toy(1047)
def marsh_mellow():
    yield limb("M-48 53L4-6M-34 36l-18-8", BROWN, 5), leaf(-30, 34, 0.8, GREEN, 120)
    yield at(6, -8, inside(box(0, 0, 62, 60, 16, CREAM), ellipse(0, 34, 42, 14, TAN, 0)),
             ellipse(0, -22, 29, 9, ROSE, 3),
             limb("M0-22v-24", BROWN, 5), face(0, 3, "calm", 0.85), rot=42)


@toy(1048)
def hot_coco():
    yield limb("M26 2c36-8 34 40-2 34", PINK, 8), path("M-48-12H30V32q0 22-22 22h-34q-22 0-22-22z", PINK)
    yield ellipse(-9, -12, 39, 11, COCOA), box(-22, -16, 16, 14, 4, WHITE, 3, rot=-15)
    yield box(2, -16, 16, 14, 4, ROSE, 3, rot=20)
    yield limb("M-26-34q-7-6 0-11t0-10M4-34q-7-6 0-11t0-10", WHITE, 3, 2), face(-9, 21, "lady", 0.95)


@toy(1049)
def missing_piece():
    yield at(-6, 8,
             path("M-38-36H-9C-24-66 24-66 9-36H38V-9C68-24 68 24 38 9V40H9C20 16-20 16-9 40H-38V9C-16 20-16-20-38-9z",
                  GREEN),
             shine(-25, -26, 6), face(7, -9, "surprised", 0.78), rot=-10)
