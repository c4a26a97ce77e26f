"""Common toys from the classroom and the gym."""

from kit import *
from motifs.school import *


@toy(5025)
def star_pupil():
    yield star(0, 5, 58, GOLD, 4, inner=0.56), shine(-8, -26, 6, -60), face(0, 4, "lady", 0.9, "grin")
    yield glasses(0, 4, 0.9)
    yield letters(40, -42, "A+", 14, RED, rim=1.8, rot=12), bow(0, 31, 0.75, BLUE)


@toy(5026)
def chalkbored():
    yield mirror(limb("M30 24l10 29", BROWN, 6)), box(0, -10, 110, 76, 7, BROWN), box(0, -10, 94, 60, 3, FOREST, 3)
    yield letters(-14, -28, "1+1=", 10, SNOW), letters(28, -27, "ZZ", 10, YELLOW, rot=-15)
    yield line("M-26-6h16M10-6h16M-6 10h12", SNOW), mirror(path("M13-6a5 6 0 0 0 10 0z", SNOW, 0))
    yield box(0, 29, 114, 8, 4, TAN, 3), box(32, 21, 18, 8, 2, PINK, 2.4), box(-30, 22, 14, 5, 2, SNOW, 2)


@toy(5027)
def mortar_lord():
    yield legs(32, 18, BROWN), path("M-34-14v44q34 16 68 0v-44z", BLUE), poly("-57 -22 0 -46 57 -22 0 0", NAVY)
    yield limb("M0-24l46 6v24", GOLD, 3, 2), path("M46 4q8 8 8 22h-16q0-14 8-22z", GOLD, 3)
    yield circle(0, -24, 5, GOLD, 2.6)
    yield shine(-22, -27, 9, -22), face(0, 15, "worried", 0.9)


@toy(5028)
def degree():
    yield turn(-32, path("M-46-23H46c14 0 14 46 0 46H-46z", CREAM), ellipse(-46, 0, 11, 23, SAND),
               line("M-46 0c5 0 5 13 0 13c-7 0-7-26 0-26", INK, 2.4), box(-18, 0, 13, 48, 2, RED, 3),
               path("M-22 22l-12 28 9-2 5 8 4-24 8 20 3-8 8 1-13-23z", RED, 3),
               star(-18, 20, 13, GOLD, n=10, inner=0.8), face(20, -3, "smug", 0.85))


@toy(5029)
def coach_tweet():
    yield limb("M44 14q18 20 2 34t-36 4", BLUE, 3, 2.6), path("M-54-14H12a33 33 0 1 1-30 22H-54z", STEEL)
    yield box(-26, -10, 12, 8, 2, INK, 0), face(14, 16, "angry", 0.9, "laugh")
    yield path("M-12-12q2-28 28-26t24 34z", RED), path("M22-8q22-10 35 4q-16 8-35-4z", RED, 3)
    yield star(12, -24, 7, WHITE, 2)
    yield line("M-30-24l-3-14M-42-24l-10-10M-20-28l4-14", BLUE.dark, 3.5)


@toy(5030)
def squeaker():
    yield line("M-42-36q-8-6 0-11t0-10M-28-38q-8-6 0-11t0-8M-14-40q-6-5 0-9", GREEN.dark, 3.5)
    yield inside(path("M-50-28q18 10 36-4q8 0 12 12q10 24 36 26q22 4 22 30H-52z", BLUE), circle(52, 32, 25, WHITE, 3))
    yield limb("M-8-10l12-7M0 1l11-9M10 9l8-10", SNOW, 3, 2), box(2, 40, 112, 15, 7, WHITE)
    yield line("M-46 40h96", RED, 2.6)
    yield face(-24, 8, "silly", 0.78)


@toy(5031)
def bookworm():
    yield open_book(0, 22, 1.8), ellipse(16, 20, 13, 7, COCOA, 2.6)
    yield (circle(x, y, 11, GREEN, 3.5) for x, y in ((16, 12), (19, -2), (12, -15)))
    yield line("M-14-46l-5-9M2-48l4-8"), circle(-6, -28, 22, GREEN), face(-6, -30, "smile", 0.72)
    yield glasses(-6, -30, 0.75)


@toy(5032)
def blotty():
    yield path("M-2-14Q4-54 54-57Q50-44 40-41l5 3Q30-20-2-14z", PINK, 3.5), line("M-6-8Q10-36 38-48", INK, 2.4)
    yield blob("-20 52 0 42 40 38 56 46 44 56 10 56", VIOLET, 3)
    yield inside(path("M-26-6h30q26 8 26 28v20q0 10-10 10h-62q-10 0-10-10v-20q0-20 26-28z", ICE),
                 path("M-56 14q22-8 44 0t44 0v44h-88z", VIOLET, 2.6))
    yield box(-11, -9, 40, 12, 4, GOLD, 3.5), face(-11, 28, "surprised", 0.9), drop(44, 20, 0.8, VIOLET)


@toy(5033)
def vexed_book():
    yield mirror(limb("M34 2l18 14-16 12", FOREST, 5)), feet(52, COCOA, 18, 13), box(2, 34, 72, 24, 7, CREAM)
    yield line("M-22 40h54", GREY, 2)
    yield inside(box(0, -10, 76, 88, 6, FOREST), box(-33, -10, 14, 92, 0, FOREST.deep, 3))
    yield star(6, -33, 14, GOLD, 2.6, n=12, inner=0.8), star(6, -33, 7, RED, 0), face(6, 0, "angry", 0.9, "none")
    yield moustache(6, 14, 1.1, WHITE), line("M1 26q5-4 10 0")


@toy(5034)
def lean_learner():
    yield turn(-14, mirror(limb("M18 18v22", SLATE, 5), limb("M22-24v40l8 2 2 31", STEEL, 5)),
               path("M-26 4h52l12 13q0 7-6 7h-64q-6 0-6-7z", ORANGE), box(0, -29, 70, 42, 13, ORANGE),
               shine(-22, -41, 6), face(0, -31, "laugh", 0.85))
    yield line("M48 8q6 10 4 20", VIOLET)


@toy(5035)
def first_draft():
    for x, y in ((-18, -24), (18, -26), (0, -42), (45, 44)):
        yield star(x, y, 15, WHITE, n=8, inner=0.84, rot=x), line(f"M{x - 7} {y - 3}l6 4 3-7m-3 7 3 6", GREY.dark, 1.8)
    yield inside(poly("-38 -12 38 -12 27 55 -27 55", TEAL),
                 (line(f"M{x} -12l44 70m0-70l-44 70", ICE, 1.6, 0.4) for x in range(-70, 40, 14)))
    yield box(0, -12, 86, 11, 5, MINT), face(0, 17, "calm"), glasses(0, 17)


@toy(5036)
def miss_attractive():
    yield inside(path("M-46-36h28v30a18 16 0 0 0 36 0v-30h28v40c0 68-92 68-92 0z", RED),
                 box(0, -29, 100, 22, 0, STEEL, 3))
    yield bolt(-34, -48, 0.65), bolt(34, -48, 0.65), heart(0, -38, 1.1, PINK), shine(-35, 4, 7, 80)
    yield face(0, 28, "lady", 0.95)


@toy(5037)
def testy_triplets():
    for x, top, colour, mood in ((-34, -26, PINK, "angry"), (0, -42, LIME, "laugh"), (34, -16, BLUE, "surprised")):
        yield inside(path(f"M{x - 13} {top}V32a13 13 0 0 0 26 0V{top}z", ICE, 3.5),
                     rect(x - 15, top + 12, 30, 90, 0, colour, 2))
        yield box(x, top, 32, 7, 3, WHITE, 3), face(x, top + 24, mood, 0.55, gap=11, cheeks=False)
        yield circle(x + 4, top - 11, 4.5, colour, 2.4)
    yield box(0, 26, 110, 9, 3, BROWN, 3.5), mirror(box(52, 38, 8, 30, 2, BROWN, 3)), box(0, 51, 114, 10, 4, BROWN, 3.5)


@toy(5038)
def bad_hair_dye():
    yield turn(-20, path("M-15 18h30Q12 60 0 60T-15 18z", RED),
               inside(path("M-18-10C-40-34-8-42 10-60C12-46 40-34 18-10z", TAN),
                      path("M-40-26q8 10 14 0t14 0t14 0t14 0t14 0V-70h-70z", VIOLET, 2.6),
                      circle(10, -56, 16, MINT, 0)),
               box(0, 5, 42, 34, 7, STEEL), face(0, 2, "wink", 0.68, gap=12))
    yield drop(34, -36, 0.9, VIOLET), drop(46, -10, 0.8, MINT), drop(-42, 22, 0.8, PINK)


@toy(5039)
def toot_tutor():
    yield turn(28, path("M-11 0h22v44l8 15h-38l8-15z", CREAM), path("M-8-60h16q14 14 12 52h-40q-2-38 12-52z", CREAM),
               box(0, -45, 11, 7, 1, INK, 0), box(0, -5, 36, 8, 4, BROWN, 3), box(0, 44, 28, 7, 3, BROWN, 3),
               dots("0 8 0 20 0 32", 3.6), face(0, -28, "strain", 0.62, "o", gap=12))
    yield note(-38, -26, 1.4, PINK, -20), note(36, 28, 1.3, BLUE, 160)


@toy(5040)
def try_angle():
    yield limb("M-4-34c-18-26 18-26 0 0", RED, 3, 2.6), poly("-4 -30 38 42 -46 42", ICE, 0, 0.55)
    yield limb("M-32 46H38q6 0 3-6L-1-34q-3-4-6 0L-50 40", STEEL, 8), limb("M54-34L36 2", GOLD, 4, 3)
    yield circle(35, 4, 6, GOLD, 3)
    yield face(-4, 18, "worried", 0.75, gap=12), line("M-34-20l-9-6M-42-6l-11-2", GOLD.dark, 3.5)


@toy(5041)
def bag_banana():
    yield inside(path("M18-44q12-4 14 4C66 14 18 66-48 44l-6-10C-10 28 16 6 18-44z", YELLOW),
                 dots("34 -18 38 14 -22 42 -4 46 24 -26 -32 36", 4, BROWN), circle(-52, 40, 11, COCOA, 0),
                 circle(26, -44, 12, BROWN, 0))
    yield box(22, -49, 11, 14, 3, COCOA, 3, rot=-12), face(17, 17, "bored", 0.72, rot=-35)
    yield line("M-40 6c-18-14 16-14 4-2s-8-20 8-24", GREY.dark, 2)
    yield at(-22, -26, mirror(ellipse(5, -6, 5, 4, ICE, 2)), circle(0, 0, 5, BLACK, 2.4))


@toy(5042)
def alibi():
    yield limb("M28 42q22-2 22-24", BROWN, 7), ellipse(4, 32, 30, 23, TAN), feet(52, CREAM, 15, 11)
    yield inside(ellipse(-4, -20, 34, 30, TAN), circle(12, -27, 13, BROWN, 0))
    yield at(-4, 0, mirror(ellipse(37, -18, 11, 25, COCOA, rot=-16))), sheet(-10, 16, 1.2, 18)
    yield letters(-14, 26, "A", 9, RED.dark, rot=18)
    yield face(-4, -26, "cute", 1, "none"), at(-4, 0, mirror(ellipse(8, -6, 11, 9, CREAM, 3)))
    yield ellipse(-4, -13, 6, 4.5, INK, 0)


@toy(5043)
def cone_of_fame():
    yield box(-6, 48, 96, 13, 5, ORANGE)
    yield inside(path("M-14-52q8-6 16 0L30 43h-72z", ORANGE), box(-6, -22, 60, 14, 0, WHITE, 2.6),
                 box(-6, 29, 80, 10, 0, WHITE, 2.6))
    yield face(-6, 3, "cool", 0.8)
    yield inside(circle(40, 38, 17, WHITE, 3.5), star(40, 38, 7, INK, 0, inner=0.8),
                 around(5, circle(0, 18, 6, INK, 0), x=40, y=38))


@toy(5044)
def cutie_pi():
    yield line("M-22-34q-7-6 0-11t0-10M22-34q-7-6 0-11t0-10M0-38q-7-6 0-11", GREY, 3.5)
    yield poly("-52 8 52 8 40 47 -40 47", BLUE), path("M-50 6C-44-42 44-42 50 6z", TAN)
    yield puff(0, 7, 52, 4, SAND, 3.5, n=16)
    yield line("M-13-16q2-4 6-4h20M-4-20q0 10-4 15M6-20v11q0 5 6 3", WINE.dark, 4.5), face(0, 27, "cute", 0.85)


@toy(5045)
def pirouetta():
    yield line("M40 44C20 62-56 60-52 44q2-6 16-9", PINK, 3), limb("M-4 0L-14 44M4 0L38 28", STEEL, 6)
    yield line("M-14 46l-2 9", INK)
    yield pencil(42, 31, 0.55, RED, 130), mirror(limb("M12-12q28-4 20-30", STEEL, 3.5, 3))
    yield puff(0, 4, 30, 7, ROSE, 3, n=12), poly("-10 -14 10 -14 7 2 -7 2", PINK, 3), box(0, -50, 9, 14, 3, PINK, 3)
    yield circle(0, -27, 19, STEEL), face(0, -29, "calm", 0.62, gap=12)


@toy(5046)
def stampede():
    yield poly("-40 34 40 34 54 56 -54 56", WHITE, 3), letters(0, 45, "A+", 12, RED.dark)
    yield turn(-10, box(0, 21, 66, 9, 3, RED, 3), box(0, 10, 76, 17, 5, TAN),
               sym("M0-56C36-56 32-18 12-12q-2 10 6 14H0", TEAL), shine(-12, -46, 6), face(0, -35, "laugh", 0.68))
    yield line("M-48 6l-7-6M48-8l7-7M50 8l7-1", ORANGE, 3.5)


@toy(5047)
def protractor():
    yield limb("M44 2v-30", STEEL, 5), cloud(42, -46, 0.65), path("M-56 14a50 54 0 0 1 100 0z", MINT)
    yield (turn(a, line(f"M-6-37v{6 if a % 30 else 11}", INK, 2), x=-6, y=14) for a in range(-75, 76, 15))
    yield face(-6, -8, "happy", 0.85), box(0, 21, 112, 17, 5, RED)
    yield star(-27, 34, 24, BLACK, n=14, inner=0.86), circle(-27, 34, 10, GOLD, 3), wheel(36, 43, 13, GOLD)


@toy(5048)
def t_square():
    yield box(0, 14, 28, 86, 3, SAND), (line(f"M-13 {y}h{12 if y % 2 else 7}", INK, 2) for y in range(-3, 52, 7))
    yield circle(5, 48, 2.5, INK, 0)
    yield path("M-56-18v-18q56-30 112 0v18z", BROWN), dots("-45 -28 45 -28", 3.5, GOLD, 2), face(0, -35, "smug", 0.85)
    yield bow(0, -14, 0.9, BLUE)


@toy(5049)
def lockjaw():
    yield limb("M-22-6v-22a22 23 0 0 1 44 0v22", STEEL, 10), circle(0, 17, 40, VIOLET), circle(0, 17, 31, WHITE, 3)
    yield around(12, line("M0-30v4", INK, 2), y=17), poly("-5 -23 5 -23 0 -15", RED, 2)
    yield face(0, 13, "worried", 0.78, gap=12), drop(42, -18, 0.8)
