"""Common toys of the arcade: sweets, fruit and snacks."""

from kit import *


@toy(1000)
def fun_gus():
    yield path("M-22-4Q-34 54 0 54Q34 54 22-4z", CREAM)
    yield inside(path("M-56 0C-54-68 54-68 56 0Q0 14-56 0z", RED),
                 dots("2 -35 -30 -14", 10, SNOW), dots("33 -13", 8, SNOW), dots("1 -9 -32 -39 35 -38", 5, SNOW))
    yield face(0, 27, "happy", 0.8)


@toy(1001)
def hugsy():
    yield merge(box(0, -8, 44, 80, 22, GREEN.mid), limb("M-20 6q-23 0-21-24M20 12q23 0 21-24", GREEN.mid, 14))
    yield line("M-49-8l-6-1M-38 12l-3 6M49-4l6-1M41 16l4 5M-22-32l-6-3M23-24l6-2M-8 15v5M8 13v5", INK, 2.2)
    yield poly("-25 34 25 34 20 57 -20 57", ORANGE), box(0, 32, 60, 13, 5, ORANGE)
    yield flower(12, -46, 1.2), shine(-10, -34, 6), face(0, -10, "smile", 0.75)


@toy(1002)
def donut_worry():
    ring = "M-56 0a56 47 0 1 0 112 0a56 47 0 1 0-112 0zM-16-15a16 11 0 1 1 32 0a16 11 0 1 1-32 0z"
    yield feet(50, TAN, 22)
    yield inside(path(ring, TAN),
                 path("M-60-50H60V12q-6 18-17 12q-7 16-22 10q-20 12-40 0q-15 6-22-10q-14 4-19-12z", PINK, 3))
    yield line("M-40-10l4-6M24-34l7 3M38 10l6-3", SNOW, 4), line("M-6-37l7-1M39-16l3 7", YELLOW, 4)
    yield line("M-44 5l5 4M26-17l3-5M-27-8l-2-5", MINT.light, 4), shine(-27, -30), face(0, 12, "smile", 0.85)


@toy(1003)
def muffin_much():
    yield inside(poly("-39 8 39 8 28 56 -28 56", MINT), line("M-28 10l7 46M28 10l-7 46", MINT.deep, 2.5, 0.5))
    yield puff(0, 2, 44, 12, PINK, n=10), box(0, -17, 68, 22, 11, PINK)
    yield path("M-20-24q-6-14 20-18q26 4 20 18q-20 5-40 0z", ROSE), circle(2, -48, 9, RED, 3.5), shine(-20, -18, 7, -10)
    yield line("M-30 2l5 3M4 4l6-2M28 0l4 4M14-16l5 2", SNOW, 3.5), face(0, 32, "lady", 0.75)


@toy(1004)
def coney():
    yield turn(10, inside(poly("-27 0 27 0 0 58", TAN),
                          line("M-24 8l34 34M-6 4l24 24M24 8l-34 34M6 4l-24 24", BROWN, 2.5)),
               box(20, -42, 9, 28, 2, COCOA, 3, rot=25),
               path("M-30-10C-40-62 40-62 30-10q12 14-4 16q-4 16-13 1q-10 7-19 0q-10 6-17 0q-19-1-7-17z", MINT),
               shine(-15, -37, 7), face(0, -19, "love", 0.8))


@toy(1005)
def lolly_gag():
    swirl = around(6, path("M0 0Q4-26 30-30L12-42Q-12-22 0 0z", PINK, 0), y=-18)
    yield turn(-24, limb("M0 10v48", CREAM, 7), inside(circle(0, -18, 37, YELLOW), swirl), circle(0, -17, 24, CREAM, 3),
               bow(0, 26, 1.1, BLUE), face(0, -20, "silly", 0.7), shine(-20, -41, 7))


@toy(1006)
def lil_wrapper():
    yield turn(-22, mirror(path("M26 0L50-22q8 6 3 14q7 8 0 16q5 8-3 14z", PINK),
                           line("M36-3l10-6M36 3l10 6", INK, 2, 0.5)),
               inside(ellipse(0, 0, 34, 28, GOLD), line("M-30-12l16-18M12 32l20-20", SNOW, 6, 0.6)),
               face(0, -1, "cool", 0.95),
               path("M-20-22q2-20 22-20q18 0 18 20z", BLUE), limb("M-32-22h50", BLUE, 4))


@toy(1007)
def berry_shy():
    yield limb("M0-36q0-12 8-17", FOREST, 5), sym("M0-32C66-48 52 30 0 56", RED)
    yield [ellipse(x, y, 2, 3.2, YELLOW, 0) for x, y in ((-34, -10), (34, -10), (-19, 28), (19, 28), (0, 42), (0, 28))]
    yield poly("0 -42 24 -45 20 -36 36 -25 15 -25 0 -13 -15 -25 -36 -25 -20 -36 -24 -45", GREEN, 3.5)
    yield mirror(ellipse(23, 11, 9, 6, ROSE, 0, 0.8)), face(0, 3, "cute", 0.9, "wavy", cheeks=False)


@toy(1008)
def cherry_pals():
    yield limb("M-30 8Q-24-28 6-48Q26-20 30 14", FOREST, 4), leaf(6, -47, 1.3, rot=90)
    for x, y, fill, mood in ((-30, 22, RED, "calm"), (30, 30, WINE, "wink")):
        yield circle(x, y, 27, fill), shine(x - 11, y - 15, 6), face(x, y, mood, 0.72)


@toy(1009)
def sir_slip():
    yield box(-4, -16, 36, 80, 18, CREAM, rot=-6)
    yield path("M-22 2Q-24 50 26 57l8-7Q14 34 17 2z", GOLD)
    yield path("M-4 4Q-50-18-55 30Q-38 12-18 22z", YELLOW), path("M-2 4Q46-24 54 20Q36 6 16 20z", YELLOW)
    yield path("M-18 5Q-2-4 14 4Q14 26-4 38Q-18 24-18 5z", YELLOW), circle(30, 53, 4, COCOA, 3)
    yield face(-5, -30, "smug", 0.68, "none", 11, False), moustache(-4, -17, 0.7)


@toy(1010)
def melon_choly():
    yield turn(-14, path("M-57-20a57 60 0 0 0 114 0z", GREEN), path("M-49-20a49 51 0 0 0 98 0z", CREAM, 0),
               path("M-45-20a45 46 0 0 0 90 0z", RED, 0), line("M-57-20H57", INK, 4),
               [drop(x, y, 0.35, INK) for x, y in ((-33, -9), (33, -9), (-22, 13), (24, 13))], face(0, -2, "sad", 0.85))
    yield drop(40, 44, 0.7, COCOA)


@toy(1011)
def pearfect():
    yield limb("M0-38q-1-9-6-15", BROWN, 4), leaf(0, -42, 1.1, FOREST, 70)
    yield sym("M0-40C26-40 18-14 32 2C56 32 34 56 0 55", LIME), shine(-9, -24, 7, -65)
    yield face(0, 18, "lady"), dots("24 40 30 35 18 44", 1.5, FOREST.mid)


@toy(1012)
def fineapple():
    yield poly("-14 -14 -34 -38 -16 -34 -20 -54 -6 -43 0 -59 6 -43 20 -54 16 -34 34 -38 14 -14", GREEN)
    yield inside(box(0, 19, 68, 78, 31, GOLD),
                 mirror(line("M-40-20l80 80M-20-24l60 60M-40 4l60 60M-40 28l30 30M4-24l36 36", ORANGE, 2.5)))
    yield crown(0, -20, 0.8, PINK), face(0, 17, "cool", 0.95)


@toy(1013)
def guaca_molly():
    half = sym("M0-54C24-54 24-28 34-10C54 26 36 50 0 50", FOREST)
    yield turn(14, feet(51, FOREST, 17, 9), half,
               at(0, 0, sym("M0-54C24-54 24-28 34-10C54 26 36 50 0 50", LIME, 0), s=0.84),
               circle(0, 19, 19, BROWN), face(0, 17, "calm", 0.5), face(0, -22, "happy", 0.68),
               mirror(limb("M38 2q-2 20-18 21", GREEN, 6, 3)))


@toy(1014)
def toasty():
    crust = "M0-48C60-52 62-12 42-8V42q0 8-8 8H0"
    yield sym(crust, BROWN), at(0, 0, sym(crust, SAND, 0), s=0.84)
    yield path("M-20-22q-6 14 8 13q4 9 10 1q24 4 22-14z", YELLOW, 0), box(0, -24, 26, 19, 4, GOLD, 3, rot=-10)
    yield face(0, 12, "wink")


@toy(1015)
def sunny():
    yield blob("-54 -6 -38 -30 -14 -32 12 -50 38 -36 42 -12 56 14 38 36 10 34 -18 48 -38 36 -40 16", WHITE)
    yield circle(2, -3, 28, GOLD), shine(-10, -19, 7), face(2, -3, "happy", 0.78)


@toy(1016)
def legendairy():
    yield poly("16 -16 28 -38 38 -18 38 48 16 56", ICE)
    yield inside(rect(-38, -16, 56, 72, 3, WHITE), path("M-40 38q10-8 20 0t20 0t20 0v22h-60z", BLUE, 0))
    yield poly("-38 -16 -26 -38 28 -38 18 -16", BLUE), rect(-26, -48, 54, 10, 2, WHITE)
    yield drop(-6, -27, 0.6, WHITE), face(-10, 8, "smug", 0.8)


@toy(1017)
def crumbelina():
    yield path("M10-48A50 50 0 1 0 48-8q-15 3-17-11q-16 0-13-16q-10-3-8-13z", TAN)
    yield [box(x, y, 11, 9, 3.5, COCOA, 0, rot=x * 3) for x,
           y in ((-10, -32), (-32, -16), (-30, 28), (0, 39), (28, 27), (6, -17))]
    yield face(-2, 4, "surprised", 0.9), dots("38 -38 52 -28", 4, TAN, 2.5), circle(32, -52, 3, TAN, 2.5)


@toy(1018)
def chill_bill():
    yield turn(20, box(0, 38, 15, 40, 7, TAN),
               inside(path("M-27 24V-30q0-26 27-26t27 26V24q0 7-7 7h-40q-7 0-7-7z", BLUE),
                      path("M-30-60h60v30q-8 8-15 0t-15 0t-15 0t-15 0z", PINK, 0), box(0, 26, 60, 16, 0, YELLOW, 0)),
               shine(-12, -42, 7), face(0, -8, "cool", 0.85))


@toy(1019)
def flantastic():
    yield ellipse(0, 38, 56, 12, ICE)
    yield inside(path("M-42 34L-31-16q2-10 31-10t31 10L42 34Q0 50-42 34z", YELLOW),
                 path("M-40-30h80v24q-8 10-16 2q-6 10-16 0q-8 8-18 0q-12 10-30-2z", BROWN, 0))
    yield puff(0, -28, 12, 6, WHITE, 3, n=6), circle(0, -41, 7, RED, 3), face(0, 15, "worried", 0.85)
    yield mirror(line("M46-12q6 6 3 12t4 12", BLUE, 3))


@toy(1020)
def cross_aunt():
    yield mirror(path("M52 8Q60 36 26 48Q18 46 24 38Q32 28 28 16z", TAN), path("M44-18Q62-6 56 18Q40 28 26 20z", TAN),
                 path("M22-36Q48-34 50-10Q40 12 18 14z", TAN), line("M38-22l5 6M49 2l1 6", CREAM, 3, 0.8))
    yield sym("M0-42Q30-42 28-24L16 12Q12 18 0 18", TAN), shine(-10, -33, 7, -10)
    yield face(0, -14, "angry", 0.75, cheeks=False), glasses(0, -14, 0.75), bow(25, -38, 0.9, VIOLET, 30)


@toy(1021)
def knotty():
    yield limb("M-38 42L14-12C26-52 62-30 48 6Q36 36 0 36Q-36 36-48 6C-62-30-26-52-14-12", COPPER, 15)
    yield limb("M-14-12L38 42", COPPER, 15), line("M-18-22L-13-10", COPPER, 15)
    yield line("M-40-26l3-2M36-28l4 1M50-8v4M-50-4v4M42 16l2-3M-42 16l-2-3M-8 37h4M8 36l3 1", SNOW, 3.5)
    yield eye(-8, -2, "wide", 1.05), eye(9, -2, "wide", 1.2), ellipse(0, 12, 4, 3, TONGUE, 2.4), drop(0, -42, 0.8)


@toy(1022)
def mint_hook():
    yield turn(12, inside(path("M8 48V-20a12 12 0 0 0-24 0a13 13 0 0 1-26 0a38 36 0 0 1 78 0V48q0 9-14 9t-14-9z",
                               WHITE),
                          line("M-46-22l30-6M-30-54l22 26M12-58L0-28M4 18l36-14M4 40l36-14M4 62l36-14M8-26l32-16", RED,
                               9)),
               face(22, -12, "smile", 0.55, gap=11), bow(22, 18, 1.3, MINT))


@toy(1023)
def choco_late():
    yield turn(-12, path("M-32-50H10q0 12 10 12q2 12 12 12V10h-64z", COCOA),
               [box(x, y, 15, 14, 2, BROWN, 0) for x, y in ((-20, -38), (-1, -38), (-20, -19), (-1, -19), (19, -15))],
               rect(-34, -2, 68, 54, 4, VIOLET),
               poly("-38 -8 -20 -4 -6 -10 10 -3 38 -10 36 8 20 4 4 11 -14 5 -36 10", STEEL, 3),
               face(0, 27, "worried", 0.85))


@toy(1024)
def pop_star():
    for x, y in ((-26, -16), (26, -16), (-14, -33), (13, -35), (0, -16), (-43, -44), (44, -45)):
        kernel = merge(circle(-6, 3, 7, SAND.light), circle(7, 4, 6, SAND.light), circle(0, -4, 8.5, CREAM.light), w=3)
        yield at(x, y, kernel, line("M-4 4q4 3 8 0", GOLD.dark, 2), s=0.75 if abs(x) > 40 else 1.1, rot=x * 2)
    yield inside(poly("-37 -8 37 -8 27 57 -27 57", WHITE), line("M-28-8l8 66M0-8v66M28-8l-8 66", RED, 12))
    yield ellipse(0, 22, 25, 20, CREAM, 3), face(0, 18, "star", 0.7)


@toy(1025)
def pizzazz():
    yield turn(-16, inside(path("M-42-34H42L24 6v16a5 5 0 0 1-10 2L0 56z", GOLD),
                           dots("-26 -22 26 -20 -2 30", 9, RED, 2.5), line("M-3-24l6 2M-16 14l3 4", FOREST, 4)),
               limb("M-42-36Q0-52 42-36", TAN, 13), face(0, -4, "wink", 0.75))


@toy(1026)
def gouda_boy():
    yield poly("-54 -4 22 -40 54 -12", YELLOW), ellipse(14, -22, 9, 4, ORANGE, 0)
    yield inside(path("M-54-4L54-12V6a8 8 0 0 0 0 16V40L-54 44z", GOLD), dots("-40 10 34 34 -30 42", 8, ORANGE),
                 dots("33 0 -44 28", 5, ORANGE))
    yield face(-2, 14, "smile", 0.9, "teeth")


@toy(1027)
def rice_guy():
    yield arms(42, 10, WHITE, 10, -12), feet(50, WHITE, 20, 9)
    yield inside(sym("M0-50C20-50 50 4 50 26Q50 48 0 48", WHITE),
                 box(0, 40, 50, 40, 4, Gradient("#3f8a70", "#2b5a55"), 3))
    yield line("M-6-36l3-3M10-28l3 3M-36 24l2 4M36 26l-2 4", GREY, 3), face(0, -5, "smile", 0.9)


@toy(1028)
def fine_carat():
    yield turn(32, [leaf(0, -26, 1.35, GREEN, angle) for angle in (-36, 36, 0)],
               sym("M0-30Q28-30 26-8Q20 34 4 62Q2 64 0 64", ORANGE), line("M-19 18h10M15 30h-9M-10 43h7", INK, 2.5),
               face(0, -8, "smile", 0.72))
    yield sparkle(-36, -20, 1.4), sparkle(30, 36, 1.1)


@toy(1029)
def peas_and_quiet():
    peas = [(circle(x, -2, 18, LIME, 3), face(x, -5, mood, 0.5)) for x,
            mood in ((-32, "calm"), (32, "wink"), (0, "sleepy"))]
    yield turn(-28, limb("M56-4q10-8 2-18", FOREST, 3, 3), path("M-60 0Q-40-28 0-28T58 0Q0 30-60 0z", FOREST), peas,
               path("M-60 0Q0 22 58 0Q44 34 0 34T-60 0z", GREEN))
