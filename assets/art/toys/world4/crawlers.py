"""Insects and the other small lives under a leaf."""

from kit import *

from .keepsakes import blossom, pearls, snore


@toy(4036)
def snail_mail():
    yield limb("M-42-6l-6-18M-30-6l4-18", LIME, 3, 2.6), dots("-48 -26 -26 -26", 4.5, LIME, 3)
    yield path("M-54 6q0-18 18-18t18 18v24h52q16 8 22 20h-84q-26 0-26-44z", LIME), face(-36, 6, "calm", 0.56)
    yield circle(15, 8, 32, PINK), line("M15 8q8-2 7 6q-4 11-16 4q-10-12 2-23q20-10 29 10", WINE.mid, 3)
    yield shine(-2, -10, 6)
    yield at(18, -36, box(0, 0, 42, 28, 4, CREAM, 3.5), line("M-19-12L0 3l19-15", INK, 2.4), heart(0, 3, 0.55), rot=12)
    yield path("M-48-9q0-12 12-12t11 12z", NAVY, 2.6), line("M-53-9h28")


@toy(4037)
def her_ladybugship():
    yield mirror(limb("M30 6l16-8M34 24h16M28 40l14 12", BLACK, 3.5, 2.6), line("M8-36q4-14 16-14"),
                 circle(26, -50, 4.5, RED, 2.6))
    yield inside(circle(0, 18, 37, RED), line("M0 0v56"), mirror(dots("22 14 13 38", 6.5), circle(33, 32, 4, INK, 0)))
    yield inside(ellipse(0, -17, 26, 22, BLACK), ellipse(0, -12, 21, 16, PEACH, 0)), face(0, -15, "lady", 0.66)
    yield pearls(0, 3, 17, 6), crown(0, -42, 0.6)


@toy(4038)
def caterpillow():
    yield path("M-56 18q28 6 54 0q-4 16 0 32q-26-5-54 0q5-16 0-32z", LILAC)
    for x, y, r, fill in ((46, 38, 11, GREEN), (38, 22, 13, LIME), (24, 8, 15, GREEN), (4, 12, 16, LIME)):
        yield ellipse(x - 2, y + r + 1, 4, 5, ORANGE, 2.6), circle(x, y, r, fill)
        yield circle(x + 2, y - r / 2, 3, YELLOW, 0)
    yield circle(-26, 10, 24, GREEN), face(-26, 13, "sleepy", 0.72, rot=-10)
    yield path("M-48 0Q-48-40-8-36q-10 12 2 32z", BLUE), limb("M-48 2q20-14 42-6", WHITE, 5, 3)
    yield circle(-6, -37, 6, WHITE, 3)
    yield snore(24, -30)


@toy(4039)
def late_worm():
    yield limb("M-28-26C-56 30-10 52 0 22S44 0 38 44", PINK, 20)
    yield line("M-46 10l19-3M-24 26l-6 18M10-2l9 17M28 24l21-2", PINK.deep, 2.4)
    yield path("M18 56q4-16 20-16t19 16z", BROWN), circle(-26, -28, 22, PINK), face(-26, -28, "bored", 0.68, "o")
    yield shine(-35, -41, 5)
    yield at(28, -34, mirror(circle(11, -13, 6, GOLD, 2.6), line("M8 12l4 6")), circle(0, 0, 15, BLUE, 3),
             circle(0, 0, 10, SNOW, 0), line("M0-7v7l5 2", INK, 2.4), rot=15)


@toy(4040)
def hoptimist():
    yield ellipse(0, 47, 52, 10, MINT)
    yield mirror(ellipse(28, 32, 14, 12, GREEN, rot=-35), ellipse(30, 45, 12, 5, GREEN, 3))
    yield mirror(limb("M18 14q24 0 30-22", GREEN, 6), puff(49, -12, 5, 5, GREEN, 2.6, n=5))
    yield inside(ellipse(0, 22, 23, 23, GREEN), ellipse(0, 28, 14, 16, YELLOW, 0))
    yield merge(ellipse(0, -14, 35, 22, GREEN.mid), mirror(circle(19, -35, 13, GREEN.mid)))
    yield mirror(circle(19, -35, 9, SNOW, 0), ellipse(25, -13, 5, 3, BLUSH, 0, 0.7)), eye(-19, -35), eye(19, -35)
    yield at(0, -30, MOUTHS["laugh"], s=1.8), blossom(0, -42, 0.8)


@toy(4058)
def butter_fly():
    yield mirror(path("M8 6Q52 2 48 34Q34 58 8 30z", PINK), path("M8-4Q22-54 54-44Q66 0 8 8z", BLUE),
                 circle(40, -26, 8, WHITE, 2.4), circle(33, 27, 6, YELLOW, 2.4), line("M5-30q2-18 11-20"),
                 circle(17, -51, 4, GOLD, 2.4))
    yield inside(box(0, 5, 38, 74, 6, YELLOW), box(0, -28, 40, 10, 0, YELLOW.pale, 2.4),
                 path("M-22 14l11 5 11-5 11 5 11-5v32h-44z", STEEL, 2.6))
    yield face(0, -7, "happy", 0.6), drop(0, 52, 0.55, YELLOW), line("M-9 29h18M-6 35h12", BLUE.dark, 2.4)


@toy(4059)
def frequent_flyer():
    yield mirror(ellipse(32, 12, 24, 8, ICE, 3, rot=14), ellipse(32, -8, 26, 9, ICE, 3, rot=-12),
                 line("M14-4l34-8M14 8l32 8", BLUE.mid, 1.8))
    yield limb("M0 10Q-2 46 18 53", TEAL, 9), line("M-4 26h9M-1 38l8-3M7 50l4-7", INK, 2), ellipse(0, 2, 12, 17, TEAL)
    yield inside(circle(0, -32, 22, MINT), box(0, -48, 48, 24, 0, BROWN, 3)), mirror(circle(10, -46, 7, ICE, 3))
    yield face(0, -27, "smile", 0.64)
    yield limb("M-12-10q12 6 24 0", RED, 5, 2.6), line("M-8 12l-18 20"), box(-31, 43, 28, 21, 4, ORANGE, 3)
    yield star(-31, 43, 6, CREAM, 0)


@toy(4060)
def night_light():
    yield around(8, limb("M0-35v-4", YELLOW, 3, 2.2), x=14, y=16)
    yield ellipse(10, -34, 11, 22, ICE, 3, rot=55), ellipse(-36, 10, 11, 21, ICE, 3, rot=25)
    yield at(14, 16, path("M-12-28h24q0 10 8 16a27 27 0 1 1-40 0q8-6 8-16z", YELLOW),
             line("M-5-22l-4 28q4 8 9 0q5 8 9 0l-4-28", ORANGE.dark, 2.4),
             box(0, -29, 28, 16, 4, STEEL), line("M-13-27h26", INK, 2), shine(15, 14, 6, -60), rot=-42)
    yield line("M-36-40q-4-12-14-12M-22-42q2-10 10-11"), dots("-51 -52 -11 -53", 3.6, YELLOW, 2.4)
    yield circle(-26, -24, 21, VIOLET), face(-26, -24, "cute", 0.64)


@toy(4070)
def antiphobia():
    yield limb("M-6 22l-14 14-2 16h-7M4 24l-2 28h-7M14 26l10 12v14h7", WINE, 3.5, 2.6)
    yield ellipse(32, 14, 24, 18, RED, rot=-25), line("M26-2q12 12 10 30", WINE.dark, 2.4), circle(0, 14, 13, RED)
    yield line("M-24-38l-6-8 4-4-12-4M-2-38l6-8-4-4 12-4"), dots("-39 -54 15 -54", 3.6, RED, 2.4)
    yield ellipse(-13, -18, 28, 23, RED), face(-13, -19, "worried", 0.85)
    yield limb("M-8 14l-28-4-2-14M6 10l12-6-4-10", WINE, 3.5, 2.6)
    yield drop(28, -32, 0.7, BLUE, 25), line("M-50 48l-3 7M-46 48v7M-43 48l3 7", INK, 2)
    yield dots("-53 47 -47 48 -41 45", 3.4, RED, 2)


@toy(4071)
def zen_mantis():
    yield ellipse(0, 49, 42, 8, PINK), mirror(path("M4 2Q34 12 34 40Q10 36 4 2z", FOREST, 3))
    yield ellipse(0, 18, 11, 28, GREEN)
    yield mirror(limb("M6 36l36-2-48 13", LIME, 5, 3), line("M5-42q6-14 24-14"))
    yield mirror(limb("M8 0l24 14", GREEN, 5, 3), path("M34 17Q26-6 3-6Q8 12 34 17z", LIME, 3))
    yield path("M-28-38q28-12 56 0Q22-12 0-8Q-22-12-28-38z", GREEN)
    yield mirror(circle(22, -35, 12, LIME, 3.5), eye(22, -35, "closed", 1.1))
    yield line("M-5-20q5 5 10 0"), circle(0, -34, 2.6, RED, 0), sparkle(-48, -8), sparkle(48, -8)


@toy(4078)
def her_honeyness():
    yield mirror(ellipse(34, -14, 13, 24, ICE, 3, rot=50), ellipse(32, 10, 9, 17, ICE, 3, rot=100))
    yield poly("-6 46 6 46 0 58", BLACK, 3)
    yield inside(ellipse(0, 22, 26, 27, GOLD), line("M-28 20q28 12 56 0M-26 36q26 12 52 0", BLACK.dark, 8))
    yield puff(0, 3, 22, 7, WHITE, 3, n=11), mirror(line("M14-36q6-12 15-12"), heart(32, -49, 0.5, GOLD))
    yield ellipse(0, -19, 25, 21, GOLD), face(0, -19, "lady", 0.76, "smirk"), crown(0, -43, 0.85, RED)
    yield limb("M-42 54v-32", TAN, 3, 2.4), box(-42, 18, 17, 20, 7, ORANGE, 3), line("M-50 15h16M-50 22h16", INK, 2)
    yield limb("M-22 26l-18 12", BLACK, 4, 2.4), drop(44, 42, 0.9, GOLD)


@toy(4091)
def webmother():
    strands = [polar(55, a) for a in range(0, 360, 45)]
    yield poly(strands, ICE, 3)
    yield around(8, line("M0 0v-56", NAVY.light, 2), line("M0-43Q13-33 30-30M0-29Q9-22 20-20", NAVY.light, 2))
    yield dots(strands, 3.5, WHITE, 2.4)
    yield mirror(limb("M16-6q16-24 26-8M20 2q22-12 28 6M20 8q20 0 22 20M16 14q14 8 14 26", BLACK, 3.5, 2.4))
    yield circle(0, -4, 25, LILAC), face(0, -7, "lady", 0.8, "fangs"), bow(13, -28, 0.8, PINK, 20)
    yield box(0, 24, 38, 24, 4, STEEL, 3), heart(0, 23, 0.5, PINK), box(0, 37, 46, 5, 2, STEEL, 2.6)
