"""Common toys from the pencil case and the school bag."""

from kit import *
from motifs.school import *


@toy(5000)
def pointdexter():
    yield turn(16, arms(18, 16, GOLD, 13, -12), box(0, 46, 38, 22, 9, PINK),
               inside(box(0, 6, 40, 62, 2, GOLD), line("M-8-25v62M8-25v62", GOLD.deep, 2, 0.25)),
               box(0, 38, 42, 9, 3, STEEL, 3), path("M-20-25L0-57 20-25q-7 8-13 0q-7 8-14 0q-6 8-13 0z", SAND),
               poly("-7 -45 0 -57 7 -45", BLACK, 3), face(0, -4, "smile", 0.8, "teeth", cheeks=False),
               glasses(0, -4, 0.85), bow(0, 22, 0.8))


@toy(5001)
def rub_a_dub():
    yield line("M14 50q6-12 10-2t9-2t9 0t12-4", SLATE, 3), dots("-44 50 -32 54 -53 42", 3.5, PINK, 2)
    yield turn(-28,
               inside(path("M-38-27H46q8 0 5 8L41 21q-2 6-8 6H-46q-8 0-6-8z", PINK),
                      poly("26 -30 60 -30 60 30 14 30", BLUE, 3)),
               shine(-26, -18, 7, 0), face(-12, 0, "laugh", 0.85))


@toy(5002)
def close_shave():
    yield inside(path("M0-8L-44-30l8-5-2-10 11-1 3-9 11 3 9-7 9 7 11-3 3 9 11 1-2 10 8 5z", RED, 3.5),
                 ellipse(0, -14, 35, 32, SAND, 0), line("M0-8l-20-30M0-8v-34M0-8l20-30", TAN.dark, 2))
    yield feet(51, TEAL), path("M-34-14h68v16q-8 14 0 28v19h-68v-19q8-14 0-28z", MINT)
    yield box(0, -3, 54, 12, 3, STEEL, 2.6), circle(0, -3, 4, GREY, 2), face(0, 18, "smug", 0.85, "none")
    yield circle(0, 36, 8, INK, 0), circle(0, 38, 4, TONGUE, 0)


@toy(5003)
def clutchclick():
    yield turn(-38, line("M0 58v11", INK, 3), poly("-11 40 11 40 3 59 -3 59", STEEL, 3.5),
               box(0, -55, 16, 18, 4, RED, 3.5), limb("M14-42h11v30", STEEL, 4, 3), box(0, -8, 34, 80, 9, BLUE),
               box(0, 31, 32, 24, 6, NAVY, 3.5), line("M-10 26h20M-10 32h20M-10 38h20", BLUE, 2),
               shine(-8, -36, 6, 90), face(0, -12, "strain", 0.68, "grin", gap=11))
    yield line("M-54-24l-4 3M-22-54l3-4M-52-48l-4-4", ORANGE, 3.5)


@toy(5004)
def hue_crew():
    for x, y, colour in ((-33, -12, RED), (-20, -20, ORANGE), (-7, -25, GOLD), (21, -19, BLUE), (34, -11, VIOLET)):
        yield pencil(x, y, 1.2, colour, x * 0.55)
    yield inside(path("M-40-2h26q14 14 28 0h26v50q0 8-8 8h-64q-8 0-8-8z", CREAM),
                 (box(-35 + 14 * i, 52, 14, 12, 0, colour, 0) for i, colour in enumerate(RAINBOW)))
    yield face(0, 25, "worried", 0.9)


@toy(5005)
def supreme_ruler():
    yield path("M-16-8Q-40 16-48 50q24 8 48 0q24 8 48 0Q40 16 16-8z", RED)
    yield box(0, 10, 38, 94, 4, TAN), (line(f"M-18 {y}h{15 if y % 2 else 9}", INK, 2.2) for y in range(13, 55, 7))
    yield letters(8, 27, "1", 8), letters(8, 42, "2", 8), puff(0, 2, 22, 4, WHITE, 2.6)
    yield face(0, -23, "smug", 0.65, "none", cheeks=False), moustache(0, -14, 0.7), crown(0, -43, 1.05)


@toy(5006)
def teachers_treat():
    yield limb("M-6-20q0-12-6-20", COCOA, 4), leaf(-10, -30, 0.9, TAN, -65)
    yield inside(path("M-6-20C22-38 46-14 38 18Q28 62-6 52Q-42 62-51 18C-58-14-34-38-6-20z", RED),
                 puff(-40, 42, 16, 13, BROWN, 0), puff(26, 44, 11, 9, BROWN, 0), dots("-42 0 30 20", 4, BROWN))
    yield ellipse(23, -10, 10, 8, COCOA, 3), limb("M23-11q16-6 14-26", LIME, 11), circle(40, -41, 13, LIME, 3.5)
    yield face(40, -43, "happy", 0.45, gap=11), shine(-32, -10), face(-8, 16, "dizzy")


@toy(5007)
def clingy():
    yield path("M2-52q36-14 40 22q9 14 0 17q-10-2-4-16Q32-52 2-48z", WHITE, 3)
    yield blob("-54 52 -30 42 40 42 54 52 20 57 -20 57", WHITE, 3.5)
    yield arms(26, 16, WHITE, 18, -8), poly("-8 -32 -3 -53 3 -53 8 -32", ORANGE, 3.5)
    yield box(0, -28, 28, 13, 4, ORANGE, 3.5)
    yield inside(path("M-14-22h28q15 4 15 20v44q0 8-8 8h-42q-8 0-8-8v-44q0-16 15-20z", WHITE),
                 box(0, 17, 70, 42, 0, BLUE, 3))
    yield face(0, 14, "love", 0.85), heart(-38, -28, 0.9, PINK, -15)


@toy(5008)
def class_cutter():
    yield mirror(path("M-12 8Q2-40 34-57Q30-24 8 12z", STEEL))
    yield mirror(limb("M6 10l10 14", ORANGE, 10), limb("M12 36a15 16 0 1 0 30 0a15 16 0 1 0-30 0", ORANGE, 7))
    yield circle(0, 2, 20, ORANGE), face(0, 0, "cool", 0.7, cheeks=False)


@toy(5009)
def staplegator():
    yield path("M38 34q22 0 19-30q-8 14-19 12z", GREEN), at(8, 0, feet(46, FOREST, 26, 10))
    yield box(-5, 33, 102, 18, 8, GREEN), box(-36, 23, 24, 6, 2, STEEL, 2.6)
    yield turn(26, box(-6, 14, 84, 11, 2, STEEL, 3),
               (poly(f"{x} 7 {x + 5} 18 {x + 10} 7", SNOW, 2.2) for x in (-46, -32, -18)),
               merge(box(-6, -3, 100, 22, 11, GREEN.mid), circle(8, -17, 11, GREEN.mid),
                     circle(27, -17, 11, GREEN.mid), circle(-44, -13, 6, GREEN.mid)),
               eye(8, -17, "wide"), eye(27, -17, "wide"), circle(-44, -12, 2, INK, 0),
               ellipse(18, 0, 6, 3.5, BLUSH, 0), x=36, y=18)
    yield circle(35, 22, 8, STEEL, 3)


@toy(5010)
def bulldog_clip():
    yield limb("M-12-8l4-20C-32-60 32-60 8-28l4 20", STEEL, 4, 3), feet(50, TAN, 28, 13)
    yield path("M-38-12h76l9 58h-94z", NAVY), mirror(path("M30-14q22-8 26 16q-16 6-26-16z", TAN, 3.5))
    yield face(0, 6, "angry", 1, "none", gap=18, cheeks=False), box(0, 37, 34, 16, 7, TAN, 3)
    yield mirror(ellipse(13, 26, 16, 12, CREAM, 3, rot=25), poly("8 38 12 27 17 38", SNOW, 2))
    yield ellipse(0, 17, 8, 5.5, INK, 0)


@toy(5011)
def miss_nanny():
    yield line("M30 38L55-12", BROWN.dark, 4), feet(53, COCOA, 12, 8), arms(16, 26, WHITE, 16, 8)
    yield path("M-14 12h28l13 38h-54z", VIOLET)
    yield mirror(path("M6-34Q8-62 34-52Q20-48 19-30z", TAN, 3.5), ellipse(35, -18, 15, 7, WHITE, 3.5, rot=20))
    yield poly("-8 12 0 33 8 12", WHITE, 3), sym("M0-38Q30-38 25-8Q20 18 0 18", WHITE)
    yield face(0, -14, "bored", 0.85, "none"), glasses(0, -13, 0.85), ellipse(0, 2, 5, 3, PINK, 2)
    yield line("M0 5v4m-5 2q5-4 10 0", INK, 2)


@toy(5012)
def tapescargot():
    yield line("M-44-8l-6-20M-32-8l4-20", INK, 3.5), dots("-50 -30 -28 -30", 5, GOLD, 3)
    yield path("M24-26Q-4-36-20 8l8 4z", ICE, 2.6), circle(17, 2, 33, SAND), circle(17, 2, 19, WHITE, 3)
    yield circle(17, 2, 11, PINK.deep, 3)
    yield path("M-56 8q0-20 18-20t19 20q0 18 16 18h38q12 12 22 14l-4 4 4 4H-34q-22 0-22-22z", PINK)
    yield shine(2, -19, 7), face(-38, 8, "smile", 0.62, gap=12)


@toy(5013)
def piggyback():
    yield limb("M-12-38q12-26 24 0", WINE, 5), mirror(poly("16 -38 40 -50 36 -20", PINK), box(42, 28, 20, 32, 8, WINE))
    yield path("M-38-6q0-34 38-34t38 34v48q0 12-12 12h-52q-12 0-12-12z", PINK), box(0, 35, 54, 26, 8, ROSE, 3)
    yield line("M-26 31h52", INK, 2.4), box(14, 35, 5, 10, 2, GOLD, 2), face(0, -12, "smile", 1, "none", gap=17)
    yield ellipse(0, 2, 14, 10, ROSE, 3), dots("-5 2 5 2", 2.6), shine(-20, -28, 7)


@toy(5014)
def rare_purse():
    yield circle(34, -40, 12, GOLD, 3), star(34, -40, 6, YELLOW, 1.5), dots("-7 -33 7 -35", 7.5, GOLD, 3)
    yield path("M-32-16Q-58 20-48 38q10 14 48 14t48-14Q58 20 32-16z", VIOLET)
    yield line("M-24-12l-8 16M24-12l8 16", VIOLET.deep, 2.5)
    yield limb("M-35-12q0-11 12-11h46q12 0 12 11", GOLD, 6), shine(-34, 14, 7, -60), face(0, 18, "lady")
    yield sparkle(-42, -38, 1.2)


@toy(5015)
def spiraling():
    yield turn(-9, poly("20 30 34 30 34 55 27 49 20 55", RED, 3), box(7, 0, 74, 88, 6, WHITE),
               box(2, -4, 74, 88, 6, ORANGE),
               (limb(f"M-26 {y}c-26-10-26 10-10 7", STEEL, 3, 2.4) for y in range(-36, 35, 16)),
               box(5, -30, 42, 16, 4, CREAM, 2.6), line("M-9-30q4-7 7 0t7 0t7 0t6 0", BLUE.dark, 2),
               at(5, 2,
                  mirror(circle(13, 0, 11, SNOW, 2.4),
                         line("M13 0a2 2 0 0 1 4 0a4 4 0 0 1-8 0a6.5 6.5 0 0 1 13 0", INK, 2))),
               line("M-5 23q2.5-5 5 0t5 0t5 0t5 0"))


@toy(5016)
def crayonfish():
    yield mirror(limb("M12 26q18 2 22 22M12 14q26-2 34 20M14 4q24-2 26-20", RED, 5, 3),
                 path("M40-12C20-16 22-42 35-46l5 18 8-16C62-36 58-14 40-12z", RED))
    yield poly("-13 -26 -4 -54 4 -54 13 -26", RED), inside(box(0, 12, 40, 80, 5, RED), box(0, 11, 44, 56, 0, ROSE, 3))
    yield line("M-19-9l6-3 7 3 6-3 6 3 7-3 6 3M-19 33l6-3 7 3 6-3 6 3 7-3 6 3", INK, 2.2)
    yield face(0, 7, "silly", 0.68, gap=12)


@toy(5017)
def show_glow():
    yield line("M-52 51H30", YELLOW.dark, 13), turn(32, poly("-8 40 8 40 8 50 -8 59", YELLOW, 3),
                                                  path("M-22 22h44q-10 8-11 20h-22q-1-12-11-20z", BLACK),
                                                  path("M-18-48h36q10 36 4 72h-44q-6-36 4-72z", LIME),
                                                  shine(-12, -34, 7, 95), face(0, -8, "star", 0.78, gap=12))
    yield sparkle(-36, -28, 1.5), sparkle(44, 18, 1.2)


@toy(5018)
def air_mail():
    yield line("M-52 54q16 0 16-10t-10-4t12 12q10 0 16-6", VIOLET, 2.6)
    yield poly("57 -40 -22 12 -16 40 8 22", BLUE), poly("57 -40 -57 -10 -24 12", WHITE)
    yield poly("57 -40 -12 16 36 44", WHITE)
    yield line("M-36-9l50-15M-26-1l28-13", BLUE, 2), face(25, 10, "happy", 0.66, gap=11, rot=-15)
    yield heart(-26, -40, 0.9, PINK, -15)


@toy(5019)
def moo_student():
    yield mirror(path("M18-34q18 0 18-18q10 22-10 30z", SAND, 3), ellipse(42, -6, 14, 8, BLACK, 3.5, rot=20))
    yield box(0, -46, 46, 12, 2, WHITE, 3.5), poly("-23 -40 23 -40 33 -16 -33 -16", BLUE), drop(0, -28, 0.8, WHITE)
    yield inside(box(0, 20, 66, 72, 4, WHITE), dots("-30 -10 32 50 -30 54", 14, BLACK), circle(34, 6, 9, BLACK, 0))
    yield face(0, 7, "smile", 0.9, "none"), ellipse(0, 29, 20, 13, ROSE, 3), dots("-7 25 7 25", 2.5)
    yield line("M-5 33q5 4 10 0", INK, 2.4)


@toy(5020)
def calcul8or():
    yield legs(38, 14, RED, 16), limb("M32 6q16 0 18-20M-32 6q-16 2-17 20", SLATE, 6), box(0, -7, 68, 98, 11, SLATE)
    yield box(0, -32, 54, 32, 6, LIME, 3), face(0, -36, "happy", 0.75)
    for row, signs in enumerate(("78+", "45=")):
        for column, sign in enumerate(signs):
            x, y = 19 * column - 19, 2 + 21 * row
            yield box(x, y, 16, 17, 4, ORANGE if column == 2 else WHITE, 2.2), letters(x, y, sign, 8)


@toy(5021)
def sand_witch():
    yield limb("M-34 47L56 40", BROWN, 4, 3), path("M-32 46l-22-10q-6 10 0 21z", GOLD, 3)
    yield puff(0, 28, 40, 9, GREEN, 3, n=12), box(0, 38, 74, 12, 6, TAN, 3.5), box(0, 27, 72, 8, 4, RED, 3)
    yield poly("8 20 34 20 24 36", GOLD, 2.6), path("M-36 22v-22q-8-16 10-18h52q18 2 10 18v22z", SAND)
    yield face(0, 3, "evil", 0.85)
    yield inside(path("M-22-20Q-12-54 10-57q16 2 20 14l-16-2 8 25z", VIOLET), box(0, -27, 60, 9, 0, ORANGE, 2.4))
    yield ellipse(0, -19, 44, 6, VIOLET, 3.5)


@toy(5022)
def juice_boxer():
    yield legs(36, 16, BLUE), limb("M8-26v-20l18-8", WHITE, 5, 3)
    yield limb("M-22 10q-18 14-20-4M22 6q18 0 20-18", ORANGE, 5)
    yield inside(box(0, 6, 52, 70, 5, ORANGE), box(0, 36, 56, 18, 0, GREEN, 3)), circle(0, 29, 8, GOLD, 2.4)
    yield face(0, -6, "angry", 0.8, "grin")
    for x, y in ((-42, -2), (43, -22)):
        yield box(x, y + 13, 15, 9, 3, WHITE, 3), ellipse(x, y, 13, 14, RED, 3.5), shine(x - 4, y - 6, 4)


@toy(5023)
def tack_attack():
    yield turn(24, poly("-4 20 4 20 0 62", STEEL, 3), path("M-19-38h38l2 38q16 8 16 24h-74q0-16 16-24z", RED),
               box(0, -42, 58, 15, 7, RED), shine(-14, -44, 7, 0), face(0, -10, "evil", 0.75, gap=12))
    yield line("M-42 48l-10-4M-8 54l10 1", ORANGE, 3.5)


@toy(5024)
def forget_me_note():
    yield box(-4, 4, 84, 84, 3, PINK, rot=-13), box(0, 4, 84, 84, 3, MINT, rot=9)
    yield path("M-42-40h84v58L18 44h-60z", YELLOW), path("M42 18Q30 22 20 18q2 14-2 26z", GOLD, 3)
    yield face(-2, 4, "worried"), letters(0, -25, "???", 12, ORANGE.dark), flower(-38, -42, 1.4, BLUE)
