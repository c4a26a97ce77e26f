"""Rare toys of the arcade: classics from the toy box."""

from kit import *


@toy(1050)
def launch_break():
    yield turn(35, at(0, 46, flame(0, 0, 1.2), rot=180), mirror(path("M20 4Q42 18 38 44L16 30z", RED)),
               box(0, 32, 28, 10, 3, STEEL, 3),
               inside(sym("M0-64Q40-26 20 30H0", CREAM), box(0, -52, 60, 36, 0, VIOLET, 3),
                      box(0, 25, 60, 7, 0, BLUE, 0)), face(0, -8, "wink", 0.75))
    yield sparkle(-38, -36, 1.2), sparkle(46, 20, 0.9)


@toy(1063)
def bearly_awake():
    yield mirror(circle(27, -44, 12, BROWN), circle(27, -44, 5, PEACH, 0), limb("M22 10l20 12", BROWN, 14))
    yield ellipse(0, 26, 28, 28, BROWN), ellipse(0, 30, 15, 16, SAND, 0)
    yield mirror(circle(28, 44, 13, BROWN), circle(28, 45, 6, PEACH, 0)), ellipse(0, -20, 35, 29, BROWN)
    yield ellipse(0, -10, 13, 10, SAND, 0)
    yield face(0, -22, "sleepy", 0.95, "none", 16), ellipse(0, -15, 4.5, 3, INK, 0), ellipse(0, -7, 3, 3.5, TONGUE, 2)
    yield bow(0, 11, 0.9, BLUE), line("M0 24v14m-4-10h8m-8 6h8", INK, 2)


@toy(1064)
def wind_up_whiskers():
    yield limb("M40 28q18 0 14-16t2-16", PINK, 3, 3)
    yield at(16, -14, limb("M0 4v-18", GOLD, 5, 3), mirror(circle(10, -21, 10, GOLD, 3), circle(11, -21, 3, INK, 0)),
             rot=14)
    yield circle(-28, -10, 13, GREY), path("M-54 26Q-20-20 14-14T44 36H-40q-14-2-14-10z", STEEL)
    yield circle(-6, -6, 16, GREY), circle(-6, -6, 9, PINK, 0)
    yield dots("-20 39 24 39", 10, RED, 3.5), dots("-20 39 24 39", 3, CREAM), circle(-54, 24, 5, PINK, 3)
    yield eye(-29, 14, "big", 0.9), line("M-38 26l12-1M-38 29l10 4", INK, 1.8)


@toy(1065)
def sail_away():
    yield limb("M2 20v-74", BROWN, 3, 3), poly("4 -57 24 -52 4 -46", RED, 3), path("M-5-40Q-34-16-42 10H-5z", YELLOW)
    yield inside(path("M9-42Q44-22 46 10H9z", WHITE), line("M8-18h40M8 0h40", PINK, 8))
    yield path("M-52 18H52Q44 52 22 52H-22Q-44 52-52 18z", RED), face(0, 29, "smile", 0.75)
    yield limb("M-50 53q8-7 16 0t17 0t17 0t17 0t17 0t16 0", BLUE, 5, 3)


@toy(1066)
def drumroll():
    yield mirror(limb("M16-28L48-52", TAN, 4, 3))
    yield inside(path("M-44-8V40Q0 64 44 40V-8z", RED), line("M-44 0l10 44 8-38M44 0L34 44 26 6", GOLD, 3),
                 line("M-46 38Q0 62 46 38", BLUE, 11))
    yield ellipse(0, -8, 46, 17, BLUE), ellipse(0, -10, 37, 10, CREAM, 3), mirror(circle(13, -26, 7, GOLD, 3))
    yield face(0, 22, "laugh", 0.8)


@toy(1067)
def wheely_good():
    yield circle(-50, 36, 6, GOLD, 3)
    yield inside(path("M-4-46H42Q38-10 46 26H-46C-58-4-22-4-8-14z", PINK), circle(-46, 22, 19, WHITE, 3))
    yield box(19, -48, 54, 13, 6, WHITE), limb("M-10-32H2M-12-21l12 2M-21-12l8 7", WHITE, 2.5, 2)
    yield box(0, 28, 98, 10, 5, VIOLET)
    yield dots("-26 44 28 44", 13, MINT, 4), dots("-26 44 28 44", 4, YELLOW, 2), face(17, -2, "wink", 0.72)


@toy(1068)
def control_freak():
    yield limb("M0-18q-2-18 14-20t16-14", SLATE, 3, 3), mirror(box(32, -22, 24, 12, 5, PINK, 3))
    yield sym("M0-20H34C54-20 62 26 54 40Q44 52 24 26H0", LILAC), merge(line("M-45 0h18M-36-9v18", SLATE, 6), w=2)
    yield [circle(x, y, 4.2, fill, 2) for x, y, fill in ((37, -9, GOLD), (45, 0, RED), (37, 9, GREEN), (29, 0, BLUE))]
    yield face(0, 2, "angry", 0.72, "grin", cheeks=False)


@toy(1069)
def pup_pop():
    segments = ((48, -10, 7, 17, 25), (42, 34, 10, 21, -20), (26, 36, 10, 21, 10), (12, 12, 26, 11, 0),
                (-6, 36, 10, 21, -12), (-23, 34, 10, 21, 22),
                (-16, -2, 10, 16, -10), (-2, -38, 9, 19, 35), (-16, -40, 9, 19, 5), (-33, -18, 22, 13, -8))
    yield circle(-56, -14, 3.5, NAVY, 2.5)
    for x, y, rx, ry, tilt in segments:
        yield at(x, y, ellipse(0, 0, rx, ry, BLUE, 3.5), shine(-rx * 0.3, -ry * 0.45, 4, -70 if ry > rx else 0),
                 rot=tilt)
    yield eye(-28, -21, s=0.85), line("M-42-13q5 4 10 0", INK, 2.2)


@toy(1070)
def hamvestor():
    yield circle(8, -42, 14, GOLD, 3.5), star(8, -42, 8, YELLOW, 1.5)
    yield limb("M46 6q12 0 9-10q-6-4-4 4", PINK, 2.5, 2.5), limb("M-20 36v12M24 36v12", PINK, 13)
    yield poly("-40 -10 -40 -34 -20 -22", PINK), ellipse(2, 12, 46, 36, PINK), poly("-16 -16 -4 -32 2 -12", ROSE, 3)
    yield line("M8-17l16 4", INK, 4)
    yield face(-18, 3, "smile", 0.9, "none"), ellipse(-22, 18, 14, 10, ROSE, 3), dots("-27 18 -17 18", 2.3)
    yield flower(26, 20, 0.9, WHITE)


@toy(1071)
def peek_a_boo():
    yield path("M-34-12C-38-66 38-66 34-12Q46-24 55-18Q54 2 38 10Q40 32 50 46Q36 58 24 46"
               "Q12 62 0 48Q-14 60-22 46Q-36 56-44 44Q-36 28-38 10Q-54 2-55-18Q-46-24-34-12z", WHITE)
    yield box(18, 28, 17, 15, 2, MINT, 2, rot=12), line("M12 19v5M26 24h5M6 30h5", INK, 1.6)
    yield face(0, -18, "cute", 1, "tongue"), bow(22, -46, 0.8, PINK, 30)


@toy(1072)
def snow_worries():
    yield mirror(limb("M28 16l22-16m-8 6l12 3", BROWN, 3, 2.5)), ellipse(0, 30, 34, 27, ICE)
    yield circle(0, -14, 25, WHITE), dots("-2 28 -2 42", 3.2)
    yield box(16, 20, 11, 24, 3, RED, 3, rot=-12), box(0, 9, 50, 11, 5, RED, 3), top_hat(-6, -34, 0.85, NAVY, -12)
    yield face(0, -17, "cool", 0.75, "none"), poly("-2 -11 20 -5 -2 -3", ORANGE, 2.4)


@toy(1073)
def present_tense():
    yield inside(box(0, 28, 80, 56, 5, MINT), dots("-30 46 30 46 -30 10 30 10", 4, SNOW),
                 box(0, 54, 16, 20, 0, PINK, 2.5), box(0, 2, 16, 16, 0, PINK, 2.5))
    yield at(0, -14, inside(box(0, 0, 94, 18, 5, MINT), box(0, 0, 16, 22, 0, PINK, 2.5)),
             mirror(path("M0-10C14-50 48-20 0-10z", PINK)), circle(0, -13, 7, PINK, 3), rot=-9)
    yield face(0, 25, "worried", 0.9), drop(51, 6, 0.7)


@toy(1074)
def rain_beau():
    yield line("M-35 22V0a35 35 0 0 1 70 0v22", INK, 36)
    for radius, fill in zip((46, 39, 32, 25), (RED, GOLD, GREEN, BLUE)):
        yield line(f"M{-radius} 22V0a{radius} {radius} 0 0 1 {2 * radius} 0v22", fill, 7.5)
    for x, mood in ((-33, "happy"), (33, "wink")):
        yield puff(x, 29, 21, 15, WHITE, n=7), face(x, 27, mood, 0.6)


@toy(1075)
def hocus_hopus():
    yield [(ellipse(x, -38, 9, 20, WHITE, rot=tilt), ellipse(x, -38, 3.5, 12, PINK, 0, rot=tilt)) for x,
           tilt in ((-13, -12), (16, 22))]
    yield limb("M34 6l14-32", BLACK, 4, 2.5), star(49, -32, 9, GOLD, 2.5), ellipse(0, -4, 28, 23, WHITE)
    yield face(0, -8, "smile", 0.75, "teeth")
    yield inside(box(0, 37, 60, 40, 7, BLACK), box(0, 28, 64, 11, 0, RED, 0)), box(0, 17, 92, 11, 5, BLACK)
    yield mirror(ellipse(22, 13, 8, 6, WHITE, 3)), sparkle(-44, -14, 1.1)


@toy(1077)
def plane_jane():
    yield turn(-10, path("M32-6L42-32h12V4z", BLUE), line("M-20 20l-3 16", INK, 4), circle(-23, 38, 8, SLATE, 3),
               line("M-24-34v20M6-34v20", INK, 3.5),
               path("M-44-8Q-20-24 20-12L54-6Q56 8 20 20Q-30 32-44 14z", RED), box(-9, -35, 58, 11, 5, GOLD),
               ellipse(14, 16, 22, 7, GOLD, rot=18),
               ellipse(-50, 3, 4.5, 27, ICE, 3), circle(-50, 3, 6, GOLD, 3), face(-19, 1, "lady", 0.68),
               star(46, -14, 5, SNOW, 0))
