"""The museum's epic and legendary toys: its masterpieces."""

from kit import *


@toy(2078)
def gift_horse():
    yield limb("M40 0q16 2 14 24", COCOA, 6), box(-12, 30, 13, 30, 2, BROWN), box(32, 30, 13, 30, 2, BROWN), poly("-22 -52 -6 -48 -8 -40 2 -34 -2 -26 6 -18 0 -8 -20 -10", RED, 3)
    yield inside(path("M-56-28l22-20 4-10 8 10Q-10-40-8-12H32q14 0 14 14v22h-72l-4-44-18 6z", TAN), line("M-40-2h90M-40 12h90M-30-16h30", BROWN, 2), box(32, 6, 9, 44, 0, PINK, 2))
    yield eye(-32, -35), dots("-50 -24", 1.8), box(5, 6, 30, 20, 4, INK, 2), eye(-2, 7, "wide", 0.7), eye(12, 7, "wide", 0.7), bow(31, -18, 1.2, PINK)
    yield box(8, 43, 84, 9, 3, BROWN), dots("-20 50 36 50", 9, GOLD, 3), dots("-20 50 36 50", 2.5)


@toy(2079)
def snorecophagus():
    yield at(-6, 0, inside(sym("M0-56Q26-56 28-32L34-6 20 44l4 12H0", GOLD), line("M-34-44h68M-34-33h68M-34-22h68M-34-11h68", NAVY, 5),
                           line("M-30 28h60M-30 46h60", TEAL, 6), dots("-10 37 0 37 10 37", 3, RED)),
             ellipse(0, -28, 19, 20, SAND, 3), path("M-21-38h42v12q-10 6-21-1q-11 7-21 1z", PINK, 2.5), mirror(eye(9, -33, "closed", 0.8)), ellipse(0, -17, 3.5, 4, TONGUE, 2),
             limb("M-26 14L10 2", GOLD, 6, 2.5), limb("M26 14L-10 2", GOLD, 6, 2.5), rot=-12)
    yield letters(34, -24, "Z", 9, VIOLET, 3, 2), letters(46, -46, "Z", 15, VIOLET, 4, 2), sparkle(46, 30)


@toy(2080)
def woolliam():
    yield mirror(box(20, 44, 22, 26, 7, COCOA), dots("15 53 25 53", 3, CREAM)), puff(0, 16, 37, 27, BROWN, n=13), mirror(puff(37, -12, 13, 16, COCOA, n=7))
    yield puff(0, -8, 29, 25, BROWN, n=12), mirror(path("M12 6Q36 28 52 2Q54 40 24 30Q12 26 8 14z", CREAM, 3))
    yield limb("M0 6v22q2 14 13 9", BROWN, 11, 3), circle(0, 2, 10, BROWN.mid, 0), face(0, -8, "cute", 0.9, "none", 15)
    yield inside(path("M-24-28q2-22 24-22t24 22z", BLUE), line("M-24-36l8-5 8 5 8-5 8 5 8-5 8 5", SNOW, 2.5)), box(0, -27, 54, 10, 5, WHITE, 3), puff(0, -53, 5, 5, RED, 2.5, n=6)


@toy(2081)
def mona_cheesa():
    yield line("M-18-44L0-58l18 14", INK, 2.5), box(0, 6, 84, 98, 4, GOLD), mirror(puff(39, -40, 7, 7, GOLD, 3, n=5), puff(39, 50, 7, 7, GOLD, 3, n=5))
    yield inside(box(0, 6, 64, 78, 2, MINT, 3), path("M-34 6q14-16 34 0t34-6v50h-68z", FOREST, 0), path("M-25 28Q-32-28 0-28T25 28z", COCOA, 3),
                 ellipse(0, 46, 30, 24, WINE, 3), poly("-20 -6 12 -20 20 -6 20 20 -20 20", YELLOW, 3), line("M-20-6h40", INK, 2),
                 dots("8 -12 -15 16 16 15", 3, GOLD.dark), ellipse(-4, 38, 9, 4, YELLOW, 2), ellipse(5, 36, 9, 4, YELLOW, 2, rot=15))
    yield face(0, 3, "smug", 0.62)


@toy(2082)
def big_hello():
    yield inside(path("M-57 52Q-58-40 0-44Q30-44 36-20Q8-26 8 4Q12 36 57 34v18z", NAVY), line("M-46 52Q-48-26-4-34M-6 20Q2 44 44 44", BLUE, 4))
    yield merge(puff(4, -41, 27, 9, SNOW, n=10), limb("M26-42l14-10M28-38l22-2M28-34l18 10M22-32l8 16", SNOW, 7), w=3)
    yield ellipse(-20, 2, 22, 19, BLUE, 0), face(-20, 0, "happy", 0.72), dots("54 -12 -38 -48 -50 -34", 3.5, ICE, 2)
    yield at(38, 26, line("M0 0v-22"), poly("2 -22 15 -6 2 -6", RED, 2.5), path("M-17-2h34q-4 12-17 12t-17-12z", TAN, 3), rot=12), puff(-34, 51, 20, 4, WHITE, 3)


@toy(2083)
def lean_eileen():
    yield turn(14, line("M0-48v-10"), poly("0 -60 16 -56 0 -51", RED, 2), box(0, -42, 30, 16, 3, CREAM), box(0, 8, 48, 86, 2, CREAM),
               (path(f"M{x - 4} {y}v-8a4 4 0 0 1 8 0v8z", VIOLET, 2) for y in (-16, 30, 48) for x in (-14, 0, 14)),
               (box(0, y, 56, 6, 3, SAND, 3) for y in (-35, -14, 13, 32)), face(0, -3, "lady", 0.68))
    yield path("M-48 58q4-12 22-10h44q18-2 22 10z", GREEN), cloud(-40, -36, 0.8), sparkle(48, 14)


@toy(2084)
def maidmer():
    yield limb("M-8 12l-6 22 2 18M10 12l12 18-6 22", PEACH, 7), path("M-6 49v9h-4l-2-3-12 3q0-8 18-9zM12 49v9h4l2-3 12 3q0-8-18-9z", RED, 2.5)
    yield path("M26-18L56-42Q46-18 56 4z", VIOLET), path("M-16-42Q0-66 20-36z", VIOLET)
    yield inside(ellipse(-8, -16, 42, 30, MINT), line("M6-36q8 6 0 12q8 6 0 12q8 6 0 12M18-30q8 6 0 12q8 6 0 12", TEAL, 2.5))
    yield puff(0, 16, 22, 5, PINK, 3, n=10), eye(-28, -24, "lashes", 1.4), ellipse(-22, -9, 7, 4, BLUSH, 0), heart(-50, -12, 0.8, RED, 90), star(-14, -44, 9, GOLD, 2.5)


@toy(2085)
def planet_spinner():
    yield limb("M0-10v56M0 34h-44V-4M0 24h42v-30M0 14h-26M0-20q10-24 28-26", GOLD, 3, 2.5), star(0, 46, 15, COPPER, n=9, inner=0.75), path("M-28 58q4-12 28-12t28 12z", NAVY)
    yield star(0, -18, 31, ORANGE, n=12, inner=0.76), circle(0, -18, 22, GOLD, 3), face(0, -19, "happy", 0.65)
    yield inside(circle(-45, -12, 12, BLUE, 3), dots("-50 -17 -39 -6", 6, GREEN)), circle(-26, 14, 6, RED, 3), circle(36, -49, 8, MINT, 3)
    yield circle(43, -2, 11, VIOLET, 3), limb("M32-2q-12 9 12 3t10-8", PINK, 2, 1.8), sparkle(-38, -46), sparkle(44, 42, 0.8)


@toy(2086)
def otto_maton():
    yield limb("M-14 12h-26", GOLD, 4, 3), limb("M-42 12c-20-26 16-26 0 0c-20 26 16 26 0 0", GOLD, 4, 3)
    yield at(10, 0, mirror(box(11, 47, 14, 20, 4, NAVY)), box(0, 16, 42, 36, 10, RED), mirror(box(22, 2, 14, 7, 3, GOLD, 2.5)),
             circle(0, -16, 21, STEEL), face(0, -14, "smile", 0.65), box(0, -41, 38, 26, 7, NAVY), box(0, -29, 46, 6, 3, GOLD, 2.5), star(0, -43, 7, GOLD, 2),
             inside(box(0, 32, 46, 22, 4, BLUE), line("M-23 26l8 16 8-16 7 16 7-16 8 16 8-16", SNOW, 2.5)), ellipse(0, 22, 23, 6, CREAM, 3),
             limb("M24 10l12-2M-24 10l6 4", RED, 6, 3), line("M37 8l5-20M-16 14l16 2"), dots("42 -14 0 16", 4.5, GOLD, 2.5))


@toy(2087)
def flying_ham():
    yield mirror(path("M8-2Q20-50 58-46Q52-32 57-18q-12-2-16 10q-12-4-20 10z", SAND), line("M10-2L57-45M10-2l46-16M10-2l31-6", BROWN, 2.5))
    yield limb("M0-14v-32", BROWN, 3, 2.5), mirror(ellipse(11, -50, 11, 4, RED, 2.5)), mirror(limb("M14 38l4 13", PINK, 9), poly("12 -10 31 -16 28 6", PINK, 3))
    yield inside(ellipse(0, 16, 33, 30, ROSE), ellipse(0, -14, 34, 18, BROWN, 3)), mirror(circle(10, -4, 8, ICE, 3)), face(0, 14, "happy", 0.95, "none", 16)
    yield ellipse(0, 24, 11, 8, PINK, 3), dots("-4 24 4 24", 2), cloud(43, 46, 0.65), cloud(-44, 36, 0.55)


@toy(2088)
def cat_pen():
    yield turn(24, limb("M14 16q26 6 20-12t6-18", ORANGE, 6), path("M-11 30q-6 12 11 30q17-18 11-30z", GOLD, 3), line("M0 44v14", INK, 2), circle(0, 42, 2.5, INK, 0),
               inside(box(0, 8, 32, 48, 8, ORANGE), line("M-16 8h9M-16 18h9M16 8h-9M16 18h-9", COPPER.dark)), box(0, 31, 32, 7, 3, TEAL, 3),
               mirror(poly("6 -46 22 -57 25 -34", ORANGE), poly("14 -46 20 -50 21 -41", PINK, 0)), box(0, -7, 36, 8, 4, TEAL, 3), ellipse(0, -29, 27, 21, ORANGE),
               face(0, -29, "cute", 0.78), circle(0, -3, 5, GOLD, 2.5))
    yield line("M-16 57q10-10 16-2t14-2t16 0", NAVY), sparkle(-42, -20), heart(-46, 12, 0.7, PINK)


@toy(2089)
def hop_pen():
    yield turn(-20, limb("M-10 24l20 5-20 5 20 5-12 4", STEEL, 3, 2.5), poly("-8 44 8 44 0 59", GOLD, 3),
               mirror(ellipse(11, -43, 8, 17, WHITE, rot=10), ellipse(11, -44, 3, 10, PINK, 0, rot=10)), puff(19, 14, 6, 6, WHITE, 3, n=6),
               inside(box(0, 8, 28, 32, 6, LILAC), line("M-14 12l28-6M-14 22l28-6", PINK, 4)), ellipse(0, -17, 24, 19, WHITE), face(0, -19, "happy", 0.7, "teeth"), bow(0, 3, 0.7, MINT))
    yield line("M-54 56q8-28 20 0M-26 56q10-22 22 0", VIOLET), sparkle(40, -30), sparkle(48, 6, 0.7, PINK)


@toy(2090)
def finger_scarf():
    yield limb("M0-10a31 31 0 1 0 .1 0", GOLD, 9), shine(-29, 26, 5, 70)
    yield inside(box(36, 12, 16, 42, 3, RED, rot=-38), line("M22 12l20-16M32 24l20-16", SNOW, 4)), line("M44 33l4 6M49 29l4 6M54 25l4 6", RED.dark)
    yield inside(poly("-20 -56 20 -56 35 -38 12 -10 -12 -10 -35 -38", ICE), poly("-10 -56 10 -56 16 -43 -16 -43", SNOW, 0), line("M-34-43h68", BLUE, 2))
    yield face(0, -33, "calm", 0.7), inside(box(0, -9, 56, 17, 8, RED), line("M-16-18v18M0-18v18M16-18v18", SNOW, 5)), sparkle(-46, -48), sparkle(48, -24, 0.8)


@toy(2091)
def excalibrrr():
    yield poly("-46 56 -52 18 -34 26 -26 4 26 6 38 -2 42 24 54 20 46 56", BLUE), limb("M0-48v16", WINE, 8), circle(0, -52, 7, GOLD, 3)
    yield path("M-19-24h38V36L0 52l-19-16z", STEEL), limb("M-34-33q4 7 14 7h40q10 0 14-7", GOLD, 7), circle(0, -27, 6, RED, 2.5)
    yield poly("-36 57 -34 22 -10 16 8 22 32 16 38 57", ICE, 3, 0.7), line("M-24 44l12-14M-18 48l6-7", SNOW), face(0, -5, "strain", 0.6)
    yield mirror(poly("22 -20 30 -21 26 -8", ICE, 2)), around(3, line("M0-8v16", BLUE), x=-48, y=-10), around(3, line("M0-6v12", BLUE), x=48, y=-50)


@toy(2092)
def carpet_diem():
    yield (drop(x, y, 0.8, GOLD, rot) for x, y, rot in ((-34, -30, 140), (53, -38, 220), (-53, 26, 50), (36, 24, -40)))
    yield inside(path("M-30-24Q-10-44 12-28T50-32Q46-6 32 18Q14 36-10 20T-48 20Q-44-4-30-24z", WINE),
                 line("M-25-19Q-9-34 10-21T42-21Q38-4 27 13Q13 27-8 13T-38 10Q-35-5-25-19z", GOLD))
    yield poly("-30 -4 -2 -24 34 -4 4 18", GOLD, 2.5), face(1, -6, "wink", 0.7)
    yield cloud(-8, 46, 0.9), star(40, 48, 8, GOLD, 2.5), sparkle(16, -50), sparkle(-50, -46, 0.7)


@toy(2093)
def sir_clanksalot():
    yield path("M-18 4L-34 52h68L18 4z", RED), path("M-2-42Q-4-62 20-58Q38-54 36-34Q24-48 8-40z", RED), mirror(box(11, 48, 17, 19, 6, STEEL))
    yield box(0, 22, 42, 38, 12, STEEL), box(0, 34, 42, 7, 2, GOLD, 2.5), limb("M-18 14l-22 6", STEEL, 8)
    yield inside(box(0, -18, 56, 52, 22, STEEL), line("M0-46v16", GOLD, 7)), box(0, -20, 46, 17, 8, PEACH, 3), face(0, -20, "cute", 0.7, "none"), line("M-12-5v6M-4-4v7M4-4v7M12-5v6", INK, 2.5)
    yield poly("-50 8 -50 -38 -44 -50 -38 -38 -38 8", ICE, 3), box(-44, 10, 26, 7, 3, GOLD, 3), circle(-44, 21, 7, STEEL, 3)
    yield path("M16 10q20-8 40 0Q58 38 36 50Q14 38 16 10z", GOLD), path("M22 15q14-5 28 0Q50 34 36 42Q22 34 22 15z", NAVY, 0), heart(36, 26, 0.8), sparkle(50, -14)


@toy(2094)
def tea_rex():
    yield limb("M4-8Q8 26 30 30Q52 30 55 6", CREAM, 6, 3), limb("M22 30l-8 12 6 12h-14M32 32l6 10-2 12h10", CREAM, 5, 3)
    yield limb("M-6 6q12-6 26-2M-4 16q14-6 28-2M4 26q10-6 22-3", CREAM, 3.5, 2.5), limb("M-4 8l-16 12", CREAM, 3, 2.5)
    yield path("M8-16L-40-8q2 10 14 8L8-4z", CREAM), poly("-46 -20 -41 -11 -36 -20 -31 -12 -26 -20 -21 -13 -16 -20", WHITE, 2)
    yield path("M-52-20q-4-18 16-20Q-20-50 2-46Q22-40 14-10Q4-8-4-20z", CREAM), circle(-6, -32, 8, INK, 0), circle(-8, -34, 3, SNOW, 0), dots("-42 -31", 2.5)
    yield limb("M-6-43a11 11 0 1 0 .1 0", GOLD, 2, 1.5), top_hat(12, -42, 0.68, VIOLET, 25), bow(6, -2, 0.7)
    yield limb("M-26 22c12-2 10 12-2 10", PINK, 2.5, 2.5), path("M-52 18h28q0 20-14 20t-14-20z", PINK, 3), box(-38, 40, 36, 5, 2, GOLD, 2.5), drop(-4, 38, 0.6, COPPER), sparkle(44, -24), line("M-44 12q-4-4 0-8", GREY)


@toy(2095)
def pharaoh_nuff():
    yield inside(ellipse(0, 26, 42, 30, TEAL), line("M-34 24a34 23 0 0 0 68 0", RED, 6), line("M-26 22a26 16 0 0 0 52 0", GOLD, 5))
    yield inside(sym("M0-48Q30-50 38-30L56 10 36 20V46H20V10H0", GOLD), (line(f"M-60 {y}h120", NAVY, 5.5) for y in range(-38, 46, 11)))
    yield inside(box(0, 30, 12, 26, 5, NAVY, 3), line("M-6 28h12M-6 35h12", GOLD, 2)), mirror(circle(27, -6, 6, GOLD, 3))
    yield path("M-26-26h52V-2Q24 22 0 22T-26-2z", GOLD), box(0, -27, 56, 8, 3, TEAL, 3), face(0, -5, "smug", 0.85), mirror(line("M14-6h10M5-15q8-4 16 0", NAVY.dark, 2.5))
    yield path("M0-26Q-16-50 0-57Q16-50 0-26z", MINT, 3), circle(0, -46, 3.5, RED, 1.5), sparkle(-50, -44), sparkle(50, -44), sparkle(52, 44, 0.7)


@toy(2096)
def eggs_and_graces():
    lattice = mirror(line(f"M{x} -60l60 120", GOLD, 2.5) for x in range(-90, 40, 20))
    yield mirror(limb("M14 38q18 4 12 16h8", GOLD, 4, 3)), limb("M0 42v12", GOLD, 5, 3)
    yield at(22, -24, inside(path("M-30 0Q-24-34 0-34T30 0z", VIOLET), lattice), box(0, 0, 64, 7, 3, GOLD, 3), rot=42)
    yield mirror(ellipse(24, -2, 10, 6, YELLOW, 3, rot=-35)), circle(-2, -12, 23, YELLOW), face(-2, -15, "cute", 0.7, "beak"), crown(-8, -39, 0.8, GOLD, -12)
    yield inside(path("M-37 6h74Q38 46 0 46T-37 6z", VIOLET), lattice), box(0, 7, 80, 9, 4, GOLD, 3), dots("-30 7 -15 7 0 7 15 7 30 7", 3, WHITE, 1.5)
    yield heart(0, 28, 1), dots("-21 24 21 24", 4.5, MINT, 2), sparkle(-46, -30, 1.2), sparkle(51, 30), sparkle(-51, 34, 0.7)


@toy(2097)
def griff_in_chief():
    yield mirror(inside(path("M14 6Q22-30 54-52Q62-34 52-24l7 1Q56-8 46-4l7 3Q42 18 14 20z", TEAL), path("M12 8Q24-18 42-28Q46 4 12 16z", MINT, 0)))
    yield limb("M22 38q26 4 26-12", GOLD, 4, 3), drop(48, 20, 0.9, COPPER), mirror(ellipse(21, 36, 13, 13, ORANGE)), ellipse(0, 22, 22, 26, GOLD)
    yield dots([(x, 51) for x in (-46, 46, -33, 33, -20, 20, -7, 7)], 7.5, GOLD, 2.5), mirror(limb("M9 22v18", GOLD, 8, 3), ellipse(10, 43, 8, 5, CREAM, 3))
    yield mirror(poly("12 -34 28 -46 25 -22", WHITE, 3)), merge(star(0, -6, 26, SNOW, n=9, inner=0.75), circle(0, -18, 24, SNOW))
    yield face(0, -20, "cute", 0.8, "none", 15), path("M-8-15q8-9 16 0Q8-4 0 2Q-8-4-8-15z", ORANGE, 3), crown(0, -45, 0.8), circle(0, 20, 5, RED, 2.5)


@toy(2098)
def kraken_up():
    yield mirror(limb("M20 24Q54 34 50 2q-2-10-10-6M14 28q10 24 30 18", VIOLET, 9), limb("M6 28q4 16-1 22", VIOLET, 9), dots("48 18 40 27 30 44", 2.2, ROSE))
    yield limb("M22 6Q44-8 40-26", VIOLET, 8), limb("M-22 6Q-52-14-44-34q8-8 10 2", VIOLET, 8)
    yield path("M-24 30Q-40-34 0-36Q36-34 24 30Q0 38-24 30z", VIOLET), dots("-14 -20 -4 -26 12 -20", 3.5, LILAC), face(0, 4, "laugh", 0.9), crown(-4, -42, 0.85, GOLD, -10)
    yield at(40, -32, line("M0 0v-26"), path("M2-25q14 8 12 18H2zM-2-22q-10 6-10 15h10z", WHITE, 2.5), path("M-18-4h36q-4 13-18 13t-18-13z", BROWN, 3), rot=10)
    yield path("M-56 50q7-8 14 0t14 0t14 0t14 0t14 0t14 0t14 0t14 0q0 8-8 8h-96q-8 0-8-8z", BLUE, 3)


@toy(2099)
def amuseum():
    yield limb("M-16 32l-6 18M16 32l10 14", PEACH, 6), ellipse(-27, 53, 13, 6, RED, 3), ellipse(33, 48, 13, 6, RED, 3, rot=-25)
    yield line("M0-46v-13"), poly("0 -60 16 -56 0 -51", PINK, 2), path("M-24-24a24 24 0 0 1 48 0z", MINT), box(0, 8, 84, 42, 2, LILAC)
    yield mirror(box(37, 8, 11, 40, 2, CREAM, 3), box(25, 8, 8, 40, 2, CREAM, 3)), poly("-54 -12 0 -38 54 -12", GOLD), star(0, -22, 7, RED, 2)
    yield box(0, -11, 104, 7, 3, CREAM, 3), box(0, 28, 96, 7, 3, CREAM, 3), box(0, 35, 108, 7, 3, SAND, 3)
    yield face(0, 3, "cute", 0.7, "laugh", 14), path("M-7 25h14l4 14h-22z", RED, 2.5), sparkle(-44, -40, 1.1), sparkle(46, -42, 0.9)
