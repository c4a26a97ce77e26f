"""Legendary toys of the arcade."""

from kit import *


@toy(1093)
def merry_go_crown():
    pony = (limb("M-7 4l-6 8M7 4l6 8", WHITE, 3, 2), limb("M11-2q6 0 5 7", PINK, 3, 2),
            merge(ellipse(0, 0, 12, 7, SNOW), limb("M-8-2l-2-10-6 3", SNOW, 7), w=2.2),
            line("M-7-15q4 3 4 8", PINK, 3.5),
            box(1, -3, 8, 7, 2, BLUE, 1.5), circle(-12, -12, 1.3, INK, 0))
    yield box(0, 18, 16, 56, 2, LILAC, 3), mirror(limb("M30-6v52", GOLD, 2.5, 2)), at(-29, 22, pony, s=1.2)
    yield flip(at(-29, 27, pony, s=1.2))
    yield box(0, 50, 108, 14, 6, VIOLET), dots("-40 50 -20 50 0 50 20 50 40 50", 3, YELLOW)
    yield dots("-44 -8 -22 -7 0 -6 22 -7 44 -8", 10, GOLD, 3)
    yield inside(sym("M0-46Q22-42 56-10H0", PINK), sym("M0-48Q20-36 26-8H0", CREAM, 2.5)), face(0, -24, "happy", 0.6)
    yield crown(0, -48, 0.75)
    yield sparkle(-46, -40, 1.1), sparkle(46, -42, 0.9)


@toy(1094)
def the_wheel_deal():
    yield limb("M-38-8a38 38 0 1 0 76 0a38 38 0 1 0-76 0", PINK, 4, 2.5)
    yield around(6, limb("M0 0v-37", WHITE, 2, 1.8), y=-8)
    yield limb("M-22 52L0-8 22 52", VIOLET, 5, 3), box(0, 54, 70, 9, 4, GOLD, 3)
    for index, fill in enumerate(RAINBOW):
        x, y = polar(43, index * 60 + 30, 0, -8)
        yield at(x, y, box(0, 0, 20, 22, 8, fill, 3), box(0, -2, 13, 7, 2, ICE, 1.8))
        yield circle(*polar(38, index * 60, 0, -8), 3.5, YELLOW, 2)
    yield star(0, -8, 25, GOLD, 3, n=12, inner=0.8), face(0, -10, "lady", 0.58)


@toy(1095)
def uniquorn():
    yield [limb(f"M34 16q{18 - i * 5} {-4 + i * 4} {19 - i * 6} 26", fill, 5, 2.5) for i,
           fill in enumerate((PINK, GOLD, BLUE))]
    yield limb("M-12 30v20M24 30v20M-18 22l-14 6v8", WHITE, 10)
    yield [box(x, y, 15, 8, 3, GOLD, 3) for x, y in ((-12, 54), (24, 54), (-32, 41))], ellipse(6, 22, 32, 19, WHITE)
    yield wing(12, 10, 1.3, LILAC, -8)
    yield [circle(x, y, 10, fill, 3) for x, y, fill in ((2, 3, VIOLET), (6, -11, BLUE), (4, -25, MINT))]
    yield poly("-8 -30 2 -48 5 -24", WHITE, 3)
    yield inside(poly("-34 -30 -38 -59 -20 -34", GOLD, 3), line("M-38-40l14-3M-38-48l10-3", ORANGE, 2))
    yield merge(circle(-20, -14, 21, SNOW), ellipse(-38, -4, 16, 13, ROSE.light)), puff(-14, -33, 11, 6, PINK, 3, n=6)
    yield eye(-21, -14, "big", 0.95), ellipse(-13, -3, 5, 3, BLUSH, 0, 0.6), circle(-46, -7, 1.8, INK, 0)
    yield line("M-43 2q5 3 9-1", INK, 2.2), star(22, 27, 7, PINK, 0), sparkle(34, -42, 1.3)


@toy(1096)
def fort_fondant():
    yield box(0, -8, 30, 44, 2, LILAC), line("M0-46v-12", INK, 2.5), poly("0 -59 17 -55 0 -50", GOLD, 2.5)
    yield sym("M0-50Q4-42 16-38Q28-24 0-24", PINK), box(0, -13, 9, 12, 4, YELLOW, 2.5)
    yield poly("-30 56 -30 -2 -18 -2 -18 5 -6 5 -6 -2 6 -2 6 5 18 5 18 -2 30 -2 30 56", SAND)
    yield mirror(inside(box(41, 25, 24, 62, 3, WHITE), line("M26 12l30-12M26 32l30-12M26 52l30-12", RED, 6)),
                 inside(poly("25 -6 41 -42 57 -6", MINT), line("M30-16l20 4M34-27l14 3", SNOW, 3)),
                 circle(41, -44, 5, RED, 2.5))
    yield path("M-11 56V46a11 11 0 0 1 22 0V56z", COCOA, 3), line("M0 36v20", INK, 2), face(0, 19, "smile", 0.72)
    yield mirror(puff(24, 53, 7, 4, GREEN, 2.5, n=6))


@toy(1097)
def dragon_brulee():
    yield limb("M20 44q28 6 30-16", MINT, 8), heart(50, 20, 0.95, PINK, 180)
    yield mirror(path("M18 10Q30-28 57-22Q50-12 54-2Q44-4 42 8Q32 4 26 20z", PINK, 3.5))
    yield feet(52, MINT, 19)
    yield inside(ellipse(0, 28, 26, 26, MINT), ellipse(0, 34, 15, 22, YELLOW, 0), line("M-13 22h26", ORANGE, 2))
    yield mirror(path("M12-40Q18-54 28-57Q28-42 24-32z", GOLD, 3)), poly("-8 -40 0 -53 8 -40", PINK, 3)
    yield ellipse(0, -19, 31, 25, MINT), ellipse(0, -7, 17, 11, MINT.pale, 2.5)
    yield face(0, -24, "cute", 0.9, "none", 16), dots("-5 -11 5 -11", 1.6), line("M-6-5q6 5 12 0", INK, 2.4)
    yield box(0, 39, 34, 16, 4, WHITE, 3), ellipse(0, 31, 17, 5, COPPER, 3), flame(0, 20, 0.7)
    yield mirror(circle(19, 34, 6, MINT, 3)), sparkle(-46, 34, 1.2)


@toy(1098)
def her_royal_tiers():
    for y, width, height, fill in ((35, 92, 34, PINK), (3, 68, 34, CREAM), (-25, 42, 22, LILAC)):
        icing = [circle(x, y - height / 2, 7, MINT if fill is CREAM else WHITE, 2) for x in range(-48, 49, 12)]
        yield inside(box(0, y, width, height, 6, fill), icing)
    yield box(0, 54, 114, 8, 4, GOLD, 3), line("M-42 32q10 14 21 0q10 14 21 0q11 14 21 0q11 14 21 0", YELLOW, 3)
    yield dots("-21 33 0 33 21 33", 3.5, RED, 2)
    yield face(0, 4, "lady", 0.78), heart(0, -22, 0.55), crown(0, -43, 1.05)
    yield mirror(box(42, 7, 6, 20, 2, BLUE, 2.5), flame(42, -10, 0.55), circle(28, -19, 5, RED, 2.5))
    yield sparkle(-42, -42, 1.2), sparkle(44, -38, 0.9)


@toy(1099)
def clawdette():
    yield limb("M36 28h13V10", STEEL, 3, 3), circle(49, 6, 7, RED, 3), feet(55, GOLD, 26, 8)
    yield box(0, 6, 78, 96, 9, PINK), box(0, -4, 62, 56, 6, SKY, 3)
    yield clip(box(0, -4, 59, 53, 5),
               [circle(x, y, 8, fill, 2.2) for x, y,
                fill in ((-22, 18, GOLD), (22, 17, VIOLET), (-7, 22, RED), (8, 22, GREEN))])
    yield line("M0-32v8", INK, 3), mirror(limb("M8-4q12 8 2 16", STEEL, 2.5, 2)), box(0, -14, 32, 24, 11, MINT, 3)
    yield box(0, -13, 23, 14, 6, CREAM, 0), face(0, -15, "wink", 0.42)
    yield box(0, -40, 90, 16, 7, VIOLET), dots("-33 -40 -20 -40 20 -40 33 -40", 3, YELLOW), crown(0, -46, 0.85)
    yield box(0, 30, 88, 10, 4, CREAM, 3), box(-16, 44, 22, 11, 3, WINE, 2.5), heart(20, 44, 0.6, GOLD)
    yield sparkle(-51, -14, 1)
