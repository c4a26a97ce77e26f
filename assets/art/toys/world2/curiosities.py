"""The museum's rare toys: the cabinet of curiosities."""

from kit import *


@toy(2050)
def dolly_stare():
    yield mirror(limb("M10 38l6 14", CREAM, 7), ellipse(18, 54, 9, 5, BLACK, 3), limb("M14 10l22 12", PEACH, 6), puff(39, -18, 8, 15, RED, n=7))
    yield inside(path("M-12 2h24l18 38q-30 10-60 0z", NAVY), path("M-8 12h16l6 22h-28z", CREAM, 2)), circle(0, -26, 31, RED)
    yield path("M-26-26Q-10-28 0-42Q10-28 26-26Q28 4 0 4T-26-26z", PEACH, 3), mirror(bow(34, -36, 0.7, BLUE, 40))
    yield circle(-11, -20, 8.5, BLACK, 2), circle(12, -20, 6.5, TEAL, 2), line("M-14-23l6 6m0-6l-6 6M10-22l4 4m0-4l-4 4", SNOW, 1.6)
    yield line("M-11-7q11 7 22 0M-6-8v6M0-6v6M6-8v6", INK, 1.8)


@toy(2051)
def gasp_geode():
    yield (at(x, y, poly("-8 10 -8 -12 0 -22 8 -12 8 10", fill, 3), line("M0-20v26", SNOW, 2, 0.5), rot=rot)
           for x, y, rot, fill in ((-26, -28, -35, PINK), (28, -28, 38, PINK), (2, -36, 5, VIOLET)))
    yield poly("-50 0 -34 -26 0 -34 36 -26 52 4 44 40 14 56 -22 54 -46 36", GREY)
    yield inside(ellipse(0, 25, 31, 24, LILAC, 3), star(0, 25, 29, VIOLET, 2, n=11, inner=0.66), star(0, 25, 15, INK, 0, n=8, inner=0.55))
    yield face(0, -11, "surprised", 1.1, "none", 16), sparkle(14, 18, 0.8, WHITE)


@toy(2052)
def wrap_star():
    yield limb("M-22 22q-22 4-16 18t-16 10", CREAM, 4, 2.5), limb("M-10 36l-4 16M10 36l6 16M16 16l22 2M-16 14l-24-8-4-12", CREAM, 11)
    yield inside(box(0, 24, 42, 38, 12, CREAM), line("M-22 26l44 8M-22 40l44-4", TAN, 2)), limb("M-13 8q13 24 26 0", GOLD, 3, 2), star(0, 25, 8, GOLD, 2)
    yield inside(circle(0, -22, 30, CREAM), line("M-30-10l60 6M-30 4l60-16M-30-30l60-4", TAN, 2)), face(0, -21, "cool", 0.9, "open", cheeks=False)
    yield path("M-28-36q2-22 28-22t28 22z", RED), box(-32, -36, 30, 7, 3, RED, 3), limb("M42 22l2-18", BLACK, 5, 3), circle(45, -3, 9, STEEL, 3)


@toy(2053)
def ra():
    yield mirror(path("M20 6Q48 8 56-10Q58 24 22 26z", RED, 3), path("M20-4Q48-6 57-28Q64 10 22 16z", TEAL, 3),
                 path("M18-12Q42-20 52-48Q64-6 22 4z", NAVY, 3))
    yield (at(0, 14, poly("-7 0 -8 34 0 41 8 34 7 0", fill, 3), rot=rot) for rot, fill in ((-26, TEAL), (26, TEAL), (0, NAVY)))
    yield star(0, -2, 39, ORANGE, n=14, inner=0.78), circle(0, -2, 28, GOLD), face(0, -2, "smug", 0.82), shine(-12, -19, 6)


@toy(2054)
def grammaphone():
    yield limb("M20 22Q42 10 24-8", GOLD, 8), path("M32-8Q20-20 10-48L-12 2Q10-8 24 0z", PINK)
    yield turn(25, puff(-16, -19, 20, 27, PINK, n=10), ellipse(-17, -19, 10, 15, WINE, 3))
    yield limb("M34 40h16v-10", STEEL, 3, 3), ellipse(-4, 19, 32, 6, BLACK, 3), box(0, 38, 72, 34, 6, TAN), box(0, 55, 82, 7, 3, BROWN, 3)
    yield face(0, 35, "calm", 0.85), glasses(0, 35, 0.85), note(44, -42), note(-50, 8, 0.8, BLUE)


@toy(2055)
def typo_rex():
    yield path("M34 44Q62 42 57 4Q48 24 32 22z", GREEN), feet(52, GREEN, 22), box(0, -38, 48, 38, 3, WHITE, rot=-5)
    yield letters(0, -43, "RWAR", 8, INK, 2, rot=-5), box(0, -22, 96, 11, 5, BLACK), path("M-32-20h64l10 60q0 8-8 8h-68q-8 0-8-8z", GREEN)
    yield face(0, -5, "angry", 1, "none"), inside(box(0, 26, 64, 30, 9, WINE, 3), (poly([(x - 5, 10), (x + 5, 10), (x, 21)], WHITE, 1.5) for x in range(-20, 21, 10)))
    yield dots("-20 28 -7 27 7 27 20 28 -13 36 0 36 13 36", 4, CREAM, 1.8), limb("M-38 10l-12 2-2 6", GREEN, 5, 3)


@toy(2056)
def dodont():
    yield limb("M2 38v16h-10M22 38v16h-8", GOLD, 4, 3), puff(47, -2, 9, 12, WHITE, 3, n=6), line("M-14-48l2-9M-8-46l7-8")
    yield merge(ellipse(12, 16, 36, 27, BLUE.mid), limb("M-12-24v30", BLUE.mid, 24), circle(-14, -28, 20, BLUE.mid))
    yield path("M4 8q24-8 32 8q-14 20-32 2z", NAVY, 3), ellipse(-20, -28, 13, 14, CREAM, 0)
    yield inside(path("M-28-32Q-58-42-57-12l8-4q12 4 22-2z", GOLD), circle(-58, -24, 11, ORANGE, 0)), eye(-17, -31, "big", 0.9), ellipse(-10, -19, 5, 3, BLUSH, 0)


@toy(2057)
def fondue_o_clock():
    yield box(-18, 26, 56, 56, 3, LILAC), box(-18, 53, 68, 9, 3, VIOLET), box(-18, -2, 70, 10, 3, VIOLET), box(-22, -46, 14, 10, 3, GOLD, 3, rot=-15)
    yield blob("-52 -14 -30 -40 10 -42 42 -20 46 10 42 36 28 34 20 14 2 18 -12 2 -38 0", GOLD)
    yield blob("-42 -16 -26 -33 9 -35 35 -17 39 8 36 26 26 8 4 10 -8 -5", CREAM, 2.5)
    yield dots("-34 -16 -4 -30 30 -14 35 14", 2), line("M6-16l10-12M6-16q18 2 24 18", RED), face(-2, -14, "sleepy", 0.65, rot=12), drop(37, 51, 0.7, GOLD)


@toy(2058)
def peeramid():
    yield poly("-26 -4 26 -4 20 -24 -20 -20", INK), eye(-10, -12, "wide", 1.05), eye(10, -13, "wide", 1.05)
    yield inside(poly("-27 -2 27 -2 58 48 -58 48", SAND), poly("14 -2 30 -2 60 48 32 48", TAN, 0),
                 line("M-50 14h100M-60 31h120M-14-2v16M8-2v16M-26 14v17M20 14v17M-38 31v17M34 31v17", BROWN, 2))
    yield path("M-9 48V36q9-12 18 0v12z", COCOA, 3), poly("-27 -21 -4 -58 25 -28", GOLD), mirror(circle(20, -1, 5, TAN, 2.5)), sparkle(36, -46)


@toy(2059)
def garglegoyle():
    yield mirror(path("M16 8Q26-30 56-30Q52-10 57 8q-10-6-14 6q-10-6-18 8z", SLATE), path("M10-34Q24-38 24-54Q36-36 22-24z", CREAM, 3))
    yield ellipse(0, 26, 24, 22, GREY), box(0, 52, 70, 12, 3, SLATE), feet(43, GREY, 20, 10), mirror(limb("M9 22v20", GREY, 6, 3))
    yield ellipse(0, -12, 29, 25, GREY), face(0, -18, "laugh", 0.85, "none"), ellipse(0, -2, 14, 9, BLUE, 3), mirror(poly("5 -10 11 -8 8 -2", WHITE, 1.5))
    yield dots("-6 3 4 5 12 8 -1 12", 4.5, ICE, 2), dots("-4 -46 5 -55", 4, ICE, 2)


@toy(2060)
def claire_voyant():
    yield path("M-20 34h40l14 22h-68z", GOLD), dots("-16 50 0 51 16 50", 3, RED, 1.5), mirror(limb("M40 8a7 7 0 1 0 .1 0", GOLD, 2.5, 2))
    yield circle(0, 6, 36, SKY), face(0, 12, "lady", 0.9), sparkle(-20, 30, 0.6, WHITE)
    yield inside(path("M-38-4Q-48-42 0-44Q48-42 38-4Q14-6 0-18Q-14-6-38-4z", VIOLET), mirror(line("M0-18Q14-34 34-34M8-12q16-10 34-8", VIOLET.deep, 2)))
    yield leaf(0, -28, 1.15, MINT, 8), circle(0, -22, 7, RED, 3), sparkle(-50, -42), sparkle(51, 38)


@toy(2061)
def deep_thinker():
    yield limb("M10-40q20-24 38-8", SLATE, 5), mirror(box(42, -4, 14, 28, 5, GOLD)), box(0, -46, 22, 12, 4, GOLD)
    yield path("M-48 54q0-28 48-28t48 28z", COPPER), dots("-34 47 -12 48 12 48 34 47", 3, GOLD, 1.8), circle(0, -4, 41, COPPER)
    yield circle(0, -2, 32, GOLD, 3), around(8, circle(0, -28.5, 1.6, INK, 0), y=-2), circle(0, -2, 25, BLUE, 3)
    yield poly("6 0 20 -9 20 9", ORANGE, 2.5), ellipse(-4, 0, 15, 12, ORANGE, 2.5), face(-5, -1, "cute", 0.45), dots("2 -18 10 -16", 2.2, SNOW), dots("54 -34 52 -22", 3.5, ICE, 2)


@toy(2062)
def flashback():
    yield limb("M0 22l-26 32M0 22l26 32M0 22v32M-36 0h-10v-28", BROWN, 4, 3), star(-42, -42, 17, YELLOW, n=8)
    yield inside(poly("8 -24 40 -12 40 12 8 22", WINE), line("M17-24v48M25-24v48M33-24v48", INK, 2)), box(46, 0, 12, 32, 4, GOLD), ellipse(53, 0, 5, 11, ICE, 3)
    yield box(-13, -1, 48, 52, 6, TAN), face(-13, -7, "wink", 0.7, "none"), moustache(-13, 4, 0.85, WHITE), top_hat(-4, -29, 0.85, rot=8)


@toy(2063)
def numbskull():
    yield box(0, 50, 84, 14, 7, WINE), mirror(drop(46, 51, 0.7, GOLD))
    yield inside(sym("M0-42Q42-42 42-4Q42 18 24 24V36q0 8-8 8H0", ICE), poly("-30 -34 0 -44 -10 -18 -42 -8", SNOW, 0), poly("20 -40 44 -10 22 -18", LILAC, 0))
    yield mirror(ellipse(18, 0, 12, 13, VIOLET.deep, 3)), dots("-21 -4 22 4", 4, SNOW), heart(0, 19, 0.5, INK, 180), line("M-12 32v11M0 32v11M12 32v11")
    yield limb("M8-40q0-8 6-10", GREEN, 2, 2), flower(18, -49, 1), sparkle(-46, -42), sparkle(52, 22, 0.8)


@toy(2064)
def wheelie_old():
    for x, y, r in ((-16, 17, 38), (43, 42, 13)):
        yield around(12, line(f"M0 0v{r}", GREY.dark, 2), x=x, y=y), limb(f"M{x} {y - r}a{r} {r} 0 1 0 .1 0", TEAL, 4, 3)
    yield limb("M10-38v14M-14-30Q38-26 43 42M-16 14l2-58q-10-10-20-2", RED, 4, 3), path("M0-42q14 4 26-2q2 14-26 8z", BROWN, 3)
    yield circle(43, 42, 4, GOLD, 2), circle(-16, 17, 21, CREAM, 3), face(-16, 12, "smile", 0.62, "none"), moustache(-16, 22, 0.8)


@toy(2065)
def jackanope():
    yield mirror(limb("M9-20Q12-40 28-54M14-37l-7-16M21-46l17 3", SAND, 4, 3), ellipse(39, -12, 20, 9, TAN, rot=-18), ellipse(41, -13, 12, 4, ROSE, 0, rot=-18))
    yield puff(28, 42, 8, 8, WHITE, 3, n=6), inside(ellipse(0, 36, 23, 20, TAN), ellipse(0, 42, 13, 14, CREAM, 0)), feet(53, CREAM, 17, 10)
    yield ellipse(0, 0, 29, 24, TAN), line("M-12-22Q-46 10 0 24Q46 10 12-22", RED, 2), face(0, -2, "smile", 0.8, "teeth"), bow(0, 25, 0.6)


@toy(2066)
def pair_o_ducks():
    yield feet(52, ORANGE, 16), mirror(path("M40-28q22-2 18 6q-4 8-20 4z", ORANGE, 3))
    yield merge(ellipse(0, 26, 38, 24, YELLOW.dark), mirror(limb("M14 16l10-36", YELLOW.dark, 16), circle(25, -28, 18, YELLOW.dark)))
    yield mirror(path("M14 22q14-6 24 2q-6 18-24 8z", GOLD, 3), ellipse(27, -19, 5, 3, BLUSH, 0)), eye(30, -31, "open"), eye(-29, -30, "half")
    yield bow(-22, -46, 0.8, PINK, 15), top_hat(22, -44, 0.55, rot=-12)


@toy(2067)
def jarring_thought():
    yield circle(0, -52, 6, GOLD, 3), inside(path("M-42 42V-6a42 42 0 0 1 84 0v48z", MINT.pale), dots("-30 30 28 26 22 -32", 3, SNOW))
    yield limb("M0 20q-8 10 0 20", PINK, 5, 3), puff(0, -2, 29, 23, PINK, 3.5, n=10), line("M0-26q-5 6 0 14M-22-10q6-10 13-4M22-10q-6-10-13-4", WINE, 2.5)
    yield face(0, 3, "smug", 0.72), shine(-24, -32, 7), box(0, 48, 104, 16, 6, BROWN), box(0, 48, 28, 7, 2, GOLD, 2)


@toy(2068)
def maskalotl():
    yield limb("M8 26l10 30", GOLD, 4, 3), mirror(at(x, y, puff(0, -15, 5, 13, RED, 3, n=8), rot=rot) for x, y, rot in ((22, -24, 32), (28, -10, 72), (27, 4, 115)))
    yield inside(ellipse(0, -4, 39, 32, ROSE), path("M-20-38L0-14 20-38z", TEAL, 2.5), mirror(drop(20, 16, 0.6, TEAL, 180)))
    yield mirror(ellipse(19, -4, 10, 9, GOLD, 2.5)), face(0, -3, "cute", 0.9, "none", 21, False), line("M-12 10q12 12 24 0"), circle(0, -27, 4, GOLD, 2)


@toy(2069)
def spare_parts():
    yield inside(ellipse(37, 26, 15, 25, COCOA, rot=42), line("M20 20l30 26M28 10l30 26M38 2l22 20M24 40l26-30", TAN, 2))
    yield at(-10, 0, mirror(path("M8 42l-4 14 9-3 7 4 6-5 8 2-10-16z", ORANGE, 3)), arms(26, 6, PINK, 14, 12),
             inside(box(0, -4, 62, 100, 30, TAN), ellipse(0, 26, 18, 20, CREAM, 0), box(22, -46, 34, 30, 0, LILAC, 2.5, rot=25),
                    box(-8, 26, 17, 17, 2, BLUE, 2, rot=-12), line("M-32 8q32 8 64 0M-20 6v9M18 6v9M6 8v9M4-46l9 3M10-34l5-7", INK, 2)),
             face(0, -25, "silly", 0.95, "none", 14), path("M-12-16q12-7 24 0q16 18-12 18t-12-18z", ORANGE, 3), dots("-4 -12 4 -12", 1.5))


@toy(2070)
def shellphone():
    yield line("M-46 18q-14 10-4 18t0 12t12 4t12-2t12 2", TEAL.dark, 4)
    yield at(2, 0, poly("-7 -44 0 -60 7 -44", ROSE), box(0, -41, 26, 13, 6, PEACH), box(0, -31, 46, 15, 7, ROSE),
             mirror(poly("22 -26 40 -32 35 -14", CREAM, 3)),
             inside(path("M-28-26H28Q44 6 14 34L-2 54Q-8 32-24 18Q-42-4-28-26z", PEACH), line("M-40-17q36 10 80-2M-30 22q14 4 34 0M-16 34h20", ORANGE)),
             blob("20 -14 38 -16 42 8 26 32 2 50 12 18", ROSE), blob("26 -5 33 -4 32 12 14 34 20 14", WINE, 0), rot=58)
    yield face(-3, -9, "bored", 0.68), note(-42, -40, 1, TEAL), note(46, 36, 0.8, TEAL)


@toy(2071)
def oarsome():
    yield line("M4-56v76", INK, 4), poly("4 -58 22 -53 4 -48", GOLD, 2.5)
    yield inside(path("M-20-44h52q10 24 0 46h-52q8-22 0-46z", WHITE), line("M-8-46q8 24 0 50M18-46q8 24 0 50", RED, 11))
    yield merge(limb("M-34 26Q-46 10-38-14M38 26Q58 10 50-8q-6-6-9 2", BROWN.mid, 9), path("M-42 16h88Q40 44 2 44T-42 16z", BROWN.mid))
    yield poly("-38 -26 -30 -38 -29 -20", GOLD, 2.5), path("M-28-18q-2-14-18-10l-12 8v8h22q8 0 8-6z", GREEN, 3), eye(-41, -21, "open", 0.75)
    for x, colour in ((-20, GOLD), (2, BLUE), (24, RED)):
        yield limb(f"M{x} 30l9 24", SAND, 4, 2.5), circle(x, 21, 9, colour, 3), circle(x, 21, 2.5, INK, 0)


@toy(2072)
def flatface():
    yield mirror(box(32, -6, 12, 42, 6, SLATE)), inside(path("M-24-56h48l6 82-6 22h-48l-6-22z", GREY), puff(-16, -56, 16, 9, GREEN, 2.5))
    yield mirror(box(14, -20, 18, 12, 3, SLATE, 0), eye(15, -21, "half"), ellipse(20, 6, 5, 3.5, BLUSH, 0, 0.6)), line("M-26-29h52", INK, 5)
    yield poly("-5 -27 5 -27 12 12 -12 12", GREY.light, 3), line("M-13 27h26", INK, 4), path("M-48 57q4-14 18-12h60q14-2 18 12z", GREEN), flower(38, 43, 0.8)


@toy(2073)
def cuckoo_boss():
    yield line("M-18 30v14M14 30v20", INK, 2.5), ellipse(-18, 49, 5, 9, BROWN, 3), circle(14, 52, 6, GOLD, 3), poly("-32 -20 0 -48 32 -20 32 34 -32 34", TAN)
    yield limb("M-42-16L0-52 42-16", RED, 8), circle(0, 11, 19, CREAM, 3), line("M0-2v13l9 5"), around(4, circle(0, -15, 1.5, INK, 0), y=11)
    yield path("M-9-13v-12q9-12 18 0v12z", COCOA, 3), limb("M0-20l8 6 6-10 7 10 7-10 8 4", STEEL, 2.5, 2)
    yield poly("50 -32 60 -29 50 -24", ORANGE, 2), circle(41, -26, 13, BLUE, 3), eye(45, -29, "angry", 0.7), poly("43 -14 48 -2 43 3 38 -2", RED, 2)


@toy(2074)
def root_awakening():
    yield (leaf(0, -22, size, GREEN, rot) for size, rot in ((1.3, -55), (1.3, 55), (1.35, 0)))
    yield merge(limb("M-22 10q-20 0-24-16M22 10q20 0 24-16M-10 34q-4 16-16 20M10 34q4 16 16 20", TAN.mid, 6), path("M0-26Q34-26 30 8Q26 42 0 42T-30 8Q-34-26 0-26z", TAN.mid))
    yield face(0, -6, "laugh", 0.9, "none"), inside(ellipse(0, 15, 12, 14, WINE.deep, 3), circle(0, 27, 9, TONGUE, 0))
    yield line("M-26 20h7M18 27h6M-8-19h12", BROWN, 2), bolt(-50, 24, 0.7), bolt(50, 24, 0.7)


@toy(2075)
def meteorwrong():
    yield path("M-38-8Q-10-40 14-52L10-36 56-56 38-14 56-18Q40 20 10 42z", ORANGE), path("M-24-8L8-30 6-20 36-36 24-4 36-6 8 28z", YELLOW, 0)
    yield blob("-52 12 -40 -12 -14 -18 12 -4 20 22 6 48 -22 54 -46 40", GREY), dots("-16 -7 4 36 -36 38", 5, SLATE, 2)
    yield face(-17, 17, "worried", 0.85), letters(-44, -42, "?", 18, VIOLET, 4, 2, -15)


@toy(2076)
def loose_cannon():
    yield line("M-48 22q-12-6-6-18"), sparkle(-53, 0, 0.8)
    yield at(-10, 12, path("M-18-24L36-17V17L-18 24a24 24 0 0 1 0-48z", BLUE), box(37, 0, 12, 44, 5, GOLD), face(2, -7, "laugh", 0.7), rot=-32)
    yield circle(-6, 41, 17, BROWN), around(6, line("M0 0v16", INK, 2.5), x=-6, y=41), circle(-6, 41, 5, GOLD, 2.5)
    yield limb("M30-24q-6-14 4-16t2-14", PINK, 3, 2), limb("M38-6q8-10 12-2t6-6", MINT, 3, 2), star(50, -34, 9, GOLD, 2.5)
    yield (box(x, y, 7, 7, 1, fill, 2, rot=x) for x, y, fill in ((16, -44, GREEN), (52, -53, RED), (50, 12, VIOLET), (0, -52, ORANGE)))


@toy(2077)
def oopsie_vasey():
    yield at(-6, 0, inside(path("M-20-54H-2l4 10 8-2 4 10Q14-28 28-20Q48 0 22 46h-44Q-48 0-28-20Q-6-32-20-54z", WHITE),
                           line("M-40-22h80M-40 38h80", NAVY, 6), flower(-20, 22, 0.9, BLUE), flower(18, 24, 0.7, BLUE), line("M2-44l-6 12 8 8-4 10M36 6l-12 8 4 8-22 12 2 12", GOLD.dark)),
             box(0, 51, 56, 10, 4, WINE), face(0, 0, "worried", 0.9), box(-24, -17, 24, 9, 4, PEACH, 2.5, rot=-40), box(-24, -17, 24, 9, 4, PEACH, 2.5, rot=50))
    yield poly("24 -56 44 -50 34 -34 30 -42 22 -44", WHITE, 3), poly("34 56 44 38 56 56", BLUE, 3), star(48, -22, 7, GOLD, 2)
