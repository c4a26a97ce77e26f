"""Fruit, vegetables and nuts."""

from kit import *

from .keepsakes import blossom, curler, pearls, snore


@toy(4009)
def mighty_acorn():
    yield mirror(merge(limb("M22 18h26v-20", TAN.mid, 8), circle(37, 13, 8, TAN.mid), circle(47, -7, 8, TAN.mid)))
    yield feet(52, COCOA, 15, 9), sym("M0-14h28C32 30 16 44 0 52", TAN), limb("M0-36q0-12 8-16", COCOA, 6)
    yield inside(path("M-34-8C-38-50 38-50 34-8q-34 8-68 0z", BROWN),
                 mirror(line("M-30-34l26 30M-14-40l32 36M4-40l30 32", COCOA.dark, 2, 0.6)))
    yield face(0, 14, "angry", 0.8, "grin"), sparkle(-46, -32), sparkle(46, -32)


@toy(4020)
def chanterella():
    yield mirror(ellipse(10, 54, 8, 4, ICE, 2.6))
    yield path("M-12 14h24q24 12 26 32q-10 8-19 3q-9 7-19 2q-10 5-19-2q-9 5-19-3q2-20 26-32z", BLUE)
    yield ellipse(0, -18, 46, 11, SAND, 3), mirror(line("M24-10l8-8M35-12l6-6", TAN.dark, 2))
    yield box(0, 1, 42, 38, 16, CREAM)
    yield inside(path("M-52-16C-46-54 46-54 52-16q-12 4-24-2q-14 4-28-1q-14 5-28 1q-12 6-24 2z", ORANGE),
                 dots("-30 -29 -10 -30 14 -28 34 -28", 4.5, YELLOW))
    yield crown(0, -46, 0.65, ICE), face(0, -1, "lady", 0.64), bow(0, 20, 0.8, WHITE), sparkle(-44, 10), sparkle(44, 4)


@toy(4023)
def nap_pod():
    yield limb("M-52 0q-8-16 4-18t2 10", FOREST, 3, 2.4), path("M-54 2Q0-18 56-4Q44 44 0 44T-54 2z", FOREST)
    for x, y, cap in ((-29, 7, PINK), (29, 5, GOLD), (0, 9, BLUE)):
        yield at(x, y, circle(0, 0, 16, LIME, 3), face(0, 0, "sleepy", 0.5),
                 path("M-14-8q4-22 22-16l6 16q-14-5-28 0z", cap, 3), circle(11, -24, 3.5, SNOW, 2))
    yield path("M-54 2Q0 46 56-4Q48 48 0 48T-54 2z", GREEN), shine(-24, 33, 8, 22), snore(26, -38)


@toy(4024)
def carat_top():
    body = path("M-24-18q24-18 48 0Q24 24 0 60Q-24 24-24-18z", ORANGE)
    yield at(0, 2, (leaf(0, -24, 1.2, GREEN, a) for a in (-42, 42, 0)),
             inside(body, line("M-20 30h14M4 42h10M12-14h12", ORANGE.deep, 2.4)), face(0, -4, "smug", 0.72),
             rot=24)
    yield limb("M14 12q16 6 22 14", ORANGE, 4, 2.6), limb("M28 44a10 10 0 1 0 20 0a10 10 0 1 0-20 0", GOLD, 3.5, 2.6)
    yield poly("24 22 31 14 45 14 52 22 38 37", ICE, 3), line("M25 22h26M33 22l5 13 5-13", BLUE.dark, 1.6)
    yield sparkle(-42, -16, 1.3), sparkle(50, 0, 0.9), sparkle(-26, -42, 0.8, ICE)


@toy(4025)
def single_pearent():
    def pear(fill, mood):
        return (limb("M0-38q0-10 4-14", BROWN, 4, 3), leaf(3, -44, 0.8, GREEN, 70),
                sym("M0-40C20-40 16-16 28 2C48 36 22 52 0 52", fill), shine(-8, -26, 5, -60), face(0, 12, mood, 0.9))

    yield at(-19, 0, pear(LIME, "lady"), bow(0, -38, 0.7, PINK))
    yield at(37, 30, pear(YELLOW, "cute"), s=0.5, rot=8), limb("M10 22q8 10 15 6", LIME, 5, 3)
    yield heart(36, -14, 0.8, PINK)


@toy(4026)
def guac_a_bye_baby():
    half = "M0-54C22-54 24-28 33-6C52 36 26 56 0 56"
    yield turn(-14, sym(half, FOREST), at(0, 1, sym(half, LIME, 0), s=0.84), face(0, -22, "calm", 0.68),
               circle(0, 19, 19, BROWN, 3), face(0, 15, "sleepy", 0.55),
               path("M-24 22q24 14 48 0q-2 22-24 22t-24-22z", ROSE, 3), mirror(limb("M36 6q4 24-20 28", FOREST, 6, 3)))
    yield note(40, -38, 1, PINK), note(-48, -18, 0.7)


@toy(4027)
def ninja_starfruit():
    yield path("M24-14l22-24 8 10zM24-14l32-6-2 11z", RED, 3)
    yield turn(-14, inside(star(0, 2, 56, GOLD, 4, inner=0.5), star(0, 2, 42, YELLOW, 0, inner=0.5),
                           around(5, ellipse(0, -29, 2.6, 5.5, BROWN, 0), y=2), box(0, -2, 70, 22, 10, RED, 3)),
               box(0, -2, 42, 14, 7, YELLOW, 0), face(0, 0, "angry", 0.8, "none", cheeks=False), line("M-4 16h8"))


@toy(4028)
def nana_banana():
    yield limb("M34 54v-34q0-9 8-9t8 9", BROWN, 4, 3), limb("M4 16l28 8", YELLOW, 5, 3)
    yield path("M-28 0Q-34 44 4 56l10-2Q4 30 10 0z", GOLD), circle(-2, -48, 9, LILAC)
    yield path("M-28 6Q-32-44-6-44T10 6z", CREAM), puff(-7, -39, 14, 5, LILAC, 3)
    yield path("M-10 2Q-52-14-55 28Q-36 10-10 16zM-10 2Q26-18 34 8Q14 4-10 16z", YELLOW)
    yield path("M-24 2h30q0 22-14 32q-16-10-16-32z", YELLOW), face(-9, -19, "happy", 0.62), glasses(-9, -19, 0.62)
    yield circle(-9, 7, 4.5, PINK, 2.4)


@toy(4029)
def fresh_squeeze():
    yield leaf(-18, -32, 1, GREEN, -50), leaf(-18, -32, 0.8, GREEN, 40), circle(-18, 0, 36, ORANGE), shine(-34, -18, 7)
    yield face(-19, -4, "laugh", 0.85), dots("-36 20 -29 25 -38 14", 1.4, ORANGE.deep)
    yield at(26, 26, circle(0, 0, 28, ORANGE), circle(0, 0, 22, CREAM, 0),
             around(8, path("M0-3l-6-15q6-3 12 0z", GOLD.dark, 0)), circle(0, 1, 11, GOLD, 0),
             face(0, -1, "strain", 0.6))
    yield limb("M-14 24q8 22 26 19", ORANGE, 7), drop(34, -18, 0.7, GOLD, 20), drop(50, -10, 0.55, GOLD, 50)
    yield heart(28, -42, 0.9)


@toy(4030)
def one_in_a_melon():
    yield feet(52, FOREST, 17, 10)
    yield inside(path("M-55-12h110a55 58 0 0 1-110 0z", GREEN), ellipse(0, -12, 48, 50, CREAM, 0),
                 ellipse(0, -12, 44, 45, RED, 0))
    yield mirror(ellipse(33, -2, 2.2, 4, INK, 0, rot=-50), ellipse(17, 22, 2.2, 4, INK, 0, rot=-25))
    yield face(0, 3, "wink", 0.85)
    for x, y, s in ((-30, -26, 1.3), (0, -31, 1.7), (30, -26, 1.3)):
        yield drop(x, y, s, BROWN), face(x, y + 2 * s, "happy", 0.24 * s, cheeks=False)


@toy(4031)
def berry_proud():
    yield arms(34, -2, RED, 16, -20), limb("M0-38q-2-10 6-16", FOREST, 5, 3)
    yield sym("M0-34C56-46 46 26 0 56", RED), mirror(dots("28 -14 28 14 15 27 8 41", 2.2, YELLOW.light))
    yield path("M0-42q20-8 34 8l-16 2 4 12-14-6-8 11-8-11-14 6 4-12-16-2q14-16 34-8z", GREEN, 3.5)
    yield face(0, 0, "happy", 0.9), path("M22 32l-4 22 9-5 7 6 2-23z", BLUE, 2.6), puff(28, 29, 10, 10, GOLD, 2.6)
    yield letters(28, 29, "1", 9, INK, 2.4)


@toy(4032)
def grape_aunt():
    yield limb("M0-34q0-16 10-20M4-44q26-14 28 0t14-2", BROWN, 3.5, 2.6), leaf(-2, -40, 1.3, GREEN, -72)
    for x, y in ((0, 44), (-14, 26), (14, 26), (-28, 6), (28, 6), (-35, -18), (35, -18), (-14, -27), (14, -27)):
        yield circle(x, y, 14, VIOLET, 3.5), face(x * 1.06, y + 1, "happy" if y > 0 else "smile", 0.34, cheeks=False)
    yield circle(0, -2, 22, LILAC), face(0, -5, "lady", 0.68), glasses(0, -5, 0.68), pearls(0, 15, 14, 6)


@toy(4033)
def corny_mom():
    yield limb("M0 46v9", FOREST, 9)
    yield inside(box(0, -8, 50, 94, 25, GOLD), line("M-12-56v100M0-56v100M12-56v100", ORANGE.mid, 2),
                 (line(f"M-26 {y}q26 6 52 0", ORANGE.mid, 2) for y in range(-46, 40, 11)))
    yield ellipse(0, -13, 23, 15, YELLOW, 0), face(0, -16, "laugh", 0.72)
    yield mirror(path("M-4 48Q-4 0 50-10Q34 6 34 24Q30 50-4 48z", GREEN), line("M8 40Q14 16 30 5", FOREST.mid, 2))
    yield curler(-13, -49, PINK, -30), curler(13, -49, BLUE, 30)


@toy(4047)
def tearjerker():
    yield limb("M0-30q-2-16-14-24M0-30q4-16 14-22", GREEN, 5, 3), limb("M-9 46l-4 8M0 46v10M9 46l4 8", SAND, 2.5, 2.2)
    yield inside(sym("M0-38h5C12-18 42-18 42 14C42 38 20 48 0 48", LILAC),
                 mirror(line("M3-34C10-14 34-6 32 20Q28 40 12 48", VIOLET.mid, 2, 0.6)))
    yield face(0, 8, "laugh", 0.9, "frown"), mirror(limb("M19 10Q46-6 51 26", BLUE, 5, 2.4), drop(51, 44, 0.7))
    yield shine(-17, -10, 6)


@toy(4048)
def broc_star():
    yield feet(53, BLACK, 14), path("M-24-14q10 26 6 64h36q-4-38 6-64z", LIME)
    yield merge(puff(-26, -24, 20, 14, FOREST.mid), puff(22, -24, 20, 14, FOREST.mid),
                puff(-2, -37, 24, 15, FOREST.mid))
    yield dots("-30 -28 -20 -20 -8 -42 6 -36 24 -28 32 -20", 3, GREEN.light), face(0, 2, "cool", 0.75, "open")
    yield at(-4, 35, box(30, 0, 48, 6, 2, TAN, 2.6), box(54, -1, 11, 11, 3, RED, 2.6),
             path("M14-11q-9 5-15-2q-22-5-22 13t22 13q6-7 15-2q-7-11 0-22z", RED, 3), box(-6, 0, 6, 12, 2, WHITE, 2),
             rot=-24)
    yield circle(29, 21, 5, LIME, 2.6)


@toy(4062)
def cherry_bomb():
    yield limb("M-26 0Q-18-30 10-38M28 10Q26-18 10-38q10-8 22-4", FOREST, 4, 3), leaf(8, -38, 1.2, GREEN, -70)
    yield star(41, -42, 17, ORANGE, 3, n=8), star(41, -42, 9, YELLOW, 0, n=8)
    yield box(-25, -4, 15, 10, 3, STEEL, 3, rot=15), circle(-28, 22, 27, RED), shine(-39, 7, 6)
    yield face(-28, 22, "evil", 0.72)
    yield box(28, 6, 14, 10, 3, STEEL, 3), circle(29, 32, 24, WINE), shine(19, 18, 5), face(29, 32, "worried", 0.66)


@toy(4065)
def gourdgeous():
    yield limb("M2-34q22-20 28-8t16-4", GREEN, 3, 2.4), path("M-8-20q4-14-6-24l14-6q8 14 8 30z", FOREST)
    yield mirror(ellipse(28, 12, 27, 34, ORANGE)), ellipse(0, 12, 33, 37, ORANGE), shine(-14, -12, 7)
    yield face(0, 6, "lady", 1.05, "none"), path("M-9 19q5-7 9-3q4-4 9 3q-9 11-18 0z", RED, 2.2)
    yield circle(15, 22, 1.5, INK, 0)
    yield pearls(0, 38, 20, 10), blossom(-30, -22, 1.4), sparkle(-46, -44)


@toy(4096)
def pina_royale():
    yield mirror(path("M18-2Q46 14 52 52H10z", RED), puff(39, 51, 13, 4, WHITE, 3))
    yield (leaf(0, -20, s, GREEN, a) for a, s in ((-62, 1.4), (62, 1.4), (-30, 1.45), (30, 1.45), (0, 1.4)))
    yield inside(ellipse(0, 19, 31, 37, GOLD), mirror(line(f"M-40 {y}l80 70", ORANGE.dark, 2) for y in range(-70, 50,
                                                                                                             17)))
    yield ellipse(0, 12, 26, 17, YELLOW, 0), face(0, 9, "lady", 0.82, "smirk"), crown(0, -20, 1.15)
    yield pearls(0, 30, 20, 9)
    yield limb("M47 34v-42", GOLD, 3, 2.4), poly("38 -14 42 -21 52 -21 56 -14 47 -3", MINT, 2.6)
    yield circle(46, 18, 5, GOLD, 2.6)
    yield sparkle(-48, -4, 1.1), sparkle(-46, -50, 0.8, PINK), sparkle(46, -48, 0.9)
