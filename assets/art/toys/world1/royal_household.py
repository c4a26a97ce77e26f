"""The arcade's checklist set: the royal cleaning staff, all in the same livery."""

from kit import *


def livery(x, y, s=1, rot=0):
    """The golden bow with a ruby that every member of the staff wears."""
    return at(x, y, bow(0, 0, 1, GOLD), circle(0, 0, 3, RED, 0), s=s, rot=rot)


@toy(1100)
def sir_sweeps():
    yield turn(20, limb("M0-56V0", VIOLET, 7),
               path("M-14-6Q-36 14-38 52l13-5 7 7 10-6 8 7 8-7 10 6 7-7 13 5Q36 14 14-6z", SAND),
               line("M-22 36l-2 9M0 39v8M22 36l2 9", BROWN, 2.5), box(0, -6, 34, 12, 5, PINK, 3), livery(0, -18),
               face(0, 15, "smug", 0.72, "none"), moustache(0, 26, 0.8))
    yield sparkle(40, 24, 1.2), sparkle(-32, -28, 1.1)


@toy(1101)
def lady_pail():
    yield limb("M-42-4C-48-66 48-66 42-4", STEEL, 3, 3), puff(0, -12, 32, 12, WHITE, 3), circle(14, -30, 6, ICE, 2.5)
    yield inside(path("M-40-6H40L31 50Q0 62-31 50z", BLUE), line("M-36 44Q0 56 36 44", SNOW, 4))
    yield box(0, -5, 90, 11, 5, VIOLET)
    yield livery(0, -49, 1.1), face(0, 20, "lady", 0.95), drop(51, 26, 0.8)


@toy(1102)
def count_soak():
    yield sym("M0-4H36Q54 14 57 52Q44 42 36 54Q22 44 12 55H0", VIOLET)
    pores = (dots("-33 20 32 16 -30 -4", 5, ORANGE.deep, o=0.6),
             dots("33 -4 -38 8 22 27 -20 28 38 6 -2 -7", 2.6, ORANGE.deep, o=0.6))
    yield turn(-6, inside(path("M-44-22q0-8 8-8H36q8 0 8 8q-5 24 0 48q0 8-8 8H-36q-8 0-8-8q5-24 0-48z", ORANGE),
                          pores, box(0, -24, 96, 20, 0, FOREST, 3)), face(0, 6, "smug", 0.85, "fangs"))
    yield livery(0, 39), puff(22, -36, 17, 7, WHITE, 3, n=7), circle(-14, -46, 7, ICE, 2.5), drop(-36, -42, 0.7)


@toy(1103)
def mist_manners():
    yield limb("M0-34q0 12-10 18", VIOLET, 4, 3), box(-18, -44, 14, 12, 3, GOLD, 3), box(18, -24, 18, 22, 2, WHITE)
    yield path("M-12-54H26q16 2 16 20H-12z", VIOLET)
    yield inside(path("M8-16H28Q30-4 44 10Q50 18 50 46q0 10-10 10H-4q-10 0-10-10Q-14 18-8 10Q6-4 8-16z", ICE),
                 path("M-16 12q16-8 34 0t34 0v50h-68z", PINK, 0))
    yield livery(18, -12, 0.9), face(18, 30, "laugh", 0.85, "o")
    yield dots("-36 -44 -48 -53 -52 -41 -45 -30", 3.5, BLUE, 2), sparkle(-42, -8, 1.3)


@toy(1104)
def dame_dusty():
    plume = "M0 0Q-12-10-10-20l3 2Q-16-28-11-38l3 3Q-12-52 4-60Q12-50 10-38l3-2Q16-28 9-19l4-1Q10-8 0 0z"
    feathers = [at(0, 6, path(plume, fill, 3), line("M0-10Q-2-34 2-50", INK, 1.8, 0.4), s=size, rot=angle)
                for angle, size,
                fill in ((-62, 0.85, VIOLET), (62, 0.85, VIOLET), (-40, 0.95, LILAC), (40, 0.95, LILAC),
                                          (-20, 1, PINK), (20, 1, PINK), (0, 1.05, ROSE))]
    yield turn(-20, limb("M0 10v44", TAN, 7), circle(0, 54, 6, GOLD, 3), feathers,
               path("M-21-10H21Q20 18 0 20Q-20 18-21-10z", CREAM, 3.5),
               face(0, 1, "lady", 0.6), livery(0, 25))
    yield puff(42, 30, 6, 5, GREY, 2.5, n=5), sparkle(-34, 44, 1.1)


@toy(1105)
def baron_steam():
    yield limb("M44 4q12-6 10-30", SLATE, 2.5, 2.5), limb("M-12-2Q-6-30 14-30H32q8 0 8 10V6", VIOLET, 9)
    yield path("M-55 36Q-42-6 4-6H44L48 36z", MINT), box(-3, 41, 108, 11, 5, STEEL), dots("32 22", 6, CREAM, 2.5)
    yield livery(14, -35)
    yield face(-6, 12, "smile", 0.75, "none"), circle(4, 12, 8, None, 2.2), moustache(-6, 25, 0.8, WHITE)
    yield puff(-42, -14, 9, 7, WHITE, 3, n=6), puff(-34, -40, 11, 8, WHITE, 3, n=6)


@toy(1106)
def lord_slurp():
    yield limb("M14 4C14-62-40-62-40-14", LILAC, 9), line("M8-16l10-2M-2-34l7-8M-16-38v-10M-29-30l-8-6", INK, 2, 0.5)
    yield limb("M-40-14V42", STEEL, 6), path("M-58 55q0-15 18-15t18 15z", VIOLET)
    yield path("M-14 46V30C-14-14 56-14 56 30V46z", RED), shine(4, 10, 7), dots("0 48 42 48", 8, SLATE, 3.5)
    yield face(21, 19, "smug", 0.8, "none"), moustache(21, 31, 0.8), livery(-40, -6), top_hat(38, 0, 0.75, rot=20)


@toy(1107)
def madame_suds():
    yield feet(53, GOLD, 30, 7), box(0, 16, 88, 50, 19, PINK), path("M-56 34H56Q52 51 32 51H-32Q-52 51-56 34z", MINT)
    yield puff(-10, -14, 26, 10, WHITE, 3)
    for x, y, radius in ((-30, -42, 12), (14, -40, 16), (46, -22, 8)):
        yield circle(x, y, radius, ICE, 3), shine(x - radius * 0.35, y - radius * 0.4, radius * 0.4)
    yield face(0, 13, "lady", 0.9, "o"), livery(24, -9, 0.95, 15)
