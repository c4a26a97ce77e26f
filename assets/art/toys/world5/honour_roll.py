"""The school's epic and legendary toys."""

from kit import *
from motifs.school import *


@toy(5078)
def bus_buddy():
    yield mirror(box(30, 47, 18, 20, 6, BLACK), line("M40-8h10"), box(52, -12, 9, 20, 4, SLATE, 3),
                 circle(26, -50, 6, RED, 3))
    yield box(0, -6, 84, 88, 17, GOLD), box(0, -40, 56, 12, 4, WHITE, 2.4), letters(0, -40, "SCHOOL", 7.5)
    yield box(0, -13, 68, 34, 8, ICE, 3)
    yield eye(-15, -13, "big", 1.4), eye(15, -13, "big", 1.4), box(0, 22, 90, 30, 11, GOLD)
    yield mirror(circle(32, 19, 7.5, YELLOW, 3))
    yield path("M-17 14h34q0 17-17 17t-17-17z", SNOW, 3), line("M-8 15v13M0 15v15M8 15v13", INK, 1.8)
    yield box(0, 39, 98, 10, 5, STEEL, 3.5)


@toy(5079)
def the_bell():
    yield turn(14, limb("M-8-38c-10-20 26-20 16 0", GOLD, 4), circle(-10, 44, 10, COPPER),
               sym("M0-38Q28-38 30-6Q31 18 43 28H0", GOLD), box(0, 31, 92, 11, 5, ORANGE), shine(-17, -20, 7, -60),
               face(0, -4, "angry", 0.9, "none"), at(0, -6, MOUTHS["laugh"], s=1.5), bow(0, -38, 1.2))
    yield line("M-40-30q-10 10-10 24M-48-42q-8 8-10 16M46-20q8 10 6 24", RED, 4), bolt(46, -42, 0.8, rot=20)


@toy(5080)
def lava_laureate():
    yield path("M-10-14Q-14-34-32-34q-8-12 8-12Q-10-44-6-38Q-8-57 2-57t6 19q14-14 24-6t-8 10Q12-30 10-14z", ORANGE, 3.5)
    yield dots("-44 -22 44 -26 42 -52", 5, RED, 2.6)
    yield inside(path("M-17-20h34Q26 18 50 46H-50Q-26 18-17-20z", BROWN),
                 path("M-30-24h60v22q-6 12-12 0q-5-6-9 2q-6 10-12-2q-4-6-8 4q-8 10-19-4z", RED, 2.6))
    yield box(0, 50, 112, 11, 4, GREEN), face(-4, 21, "laugh", 0.85), path("M34 20l-4 24 9-5 9 5-4-24z", BLUE, 2.6)
    yield star(39, 16, 14, BLUE, n=12, inner=0.8)
    yield circle(39, 16, 7.5, YELLOW, 2), letters(39, 16, "1", 8)


@toy(5081)
def shadow_teacher():
    yield poly("-16 -34 14 -50 14 6", YELLOW, 0, 0.7), limb("M40 0v52m-10 2h20", STEEL, 4, 3)
    yield box(33, -24, 48, 58, 3, WHITE, 3.5), box(33, -52, 50, 7, 3, RED, 3), circle(33, -23, 20, YELLOW, 0)
    yield tint(SLATE, ellipse(32, -15, 12, 9, SLATE, 0), line("M33-22l-3-16M39-20l5-16", SLATE, 6))
    yield circle(27, -17, 2, YELLOW, 0), limb("M-48 16v-50h14", STEEL, 5), box(-27, -34, 24, 20, 5, ORANGE)
    yield ellipse(-15, -34, 5, 9, ICE, 3), at(-18, 0, feet(53, SLATE, 22, 7)), box(-18, 32, 72, 40, 8, ORANGE)
    yield poly("-54 15 -44 3 8 3 18 15", ICE, 3.5), face(-18, 30, "wink", 0.9)


@toy(5082)
def group_project():
    yield limb("M0 0v46M0 36h-44V16M0 28h44V-6M0 20h-28M44-6V-34M-44 16v-40", COPPER, 3, 2.4)
    yield path("M-28 56q2-14 28-14t28 14z", NAVY)
    yield star(0, -20, 34, ORANGE, n=12, inner=0.76), circle(0, -20, 22, GOLD, 3), face(0, -22, "strain", 0.68)
    for x, y, r, colour in ((-45, -30, 10, RED), (-43, 12, 13, BLUE), (45, -38, 10, MINT), (42, 8, 12, LILAC)):
        yield circle(x, y, r, colour, 3), face(x, y - 1, "sleepy", 0.4, gap=12, cheeks=False)
    yield limb("M30 11c-16 14 42 2 24-8", GOLD, 2, 1.8)


@toy(5083)
def thesaurus():
    yield (star(x, y, 11, ORANGE, n=3, rot=a) for x, y, a in ((44, 22, 50), (-12, -34, 80), (-10, -14, 90)))
    yield merge(path("M30 42Q62 40 56 4Q48 24 26 22z", GREEN.mid), ellipse(4, 28, 34, 20, GREEN.mid),
                limb("M-16 24Q-30 0-28-32", GREEN, 18), ellipse(-33, -38, 22, 17, GREEN.mid),
                limb("M-14 40v9M22 40v9", GREEN, 13))
    yield closed_book(14, 6, 0.85, RED), closed_book(16, -7, 0.75, BLUE, -4), closed_book(14, -19, 0.65, VIOLET, 5)
    yield letters(6, 31, "A-Z", 11, FOREST.deep)
    yield face(-34, -40, "smile", 0.65, gap=13), glasses(-34, -40, 0.68)


@toy(5084)
def principowl():
    yield closed_book(0, 49, 1.05, WINE)
    yield mirror(path("M28-6q26 14 18 42q-18-4-22-22z", COCOA), poly("14 -36 40 -46 32 -18", COCOA, 3.5))
    yield inside(ellipse(0, 2, 37, 40, BROWN), ellipse(0, 28, 23, 22, SAND, 0)), feet(41, ORANGE, 13, 7)
    yield mirror(circle(16, -10, 15, CREAM, 3), eye(15, -9, "big"), line("M4-22l24-7", INK, 4.5))
    yield poly("-5 -2 5 -2 0 9", ORANGE, 2.4)
    yield poly("-4 13 4 13 7 29 0 36 -7 29", RED, 2.4), mortarboard(0, -34, 1.05)


@toy(5085)
def school_of_fish():
    yield inside(path("M-32-30C-72 0-52 54-22 54h44C52 54 72 0 32-30z", ICE),
                 path("M-60-14q15-7 30 0t30 0t30 0t30 0v74h-120z", BLUE, 2.4), ellipse(0, 56, 46, 10, SAND, 2.4))
    for x, y, s, colour in ((-20, 14, 1.2, ORANGE), (24, 4, 0.7, PINK), (22, 30, 0.7, YELLOW)):
        yield at(x, y,
                 stretch(1 if x < 0 else -1, 1, poly("-10 0 -23 -9 -23 9", colour, 3),
                         ellipse(0, 0, 16, 12, colour, 3), eye(6, -2, "open", 0.7), line("M6 5q4 2 7-1", INK, 1.8)),
                 s=s)
    yield mortarboard(-20, 2, 0.65), box(0, -31, 74, 9, 4, WHITE, 3.5), letters(0, -48, "ABC", 13, MINT, rim=2, rot=-6)


@toy(5086)
def tuba_tusker():
    yield limb("M-30 36v13M-2 36v13", LILAC, 14), ellipse(-16, 24, 30, 22, LILAC), ellipse(-41, -10, 16, 24, LILAC)
    yield ellipse(-42, -10, 8, 15, ROSE, 0)
    yield limb("M0 6C4 52 44 50 36-8", GOLD, 13), path("M28 0Q28-24 14-34h43Q44-24 44 0z", GOLD)
    yield ellipse(35, -35, 22, 7, ORANGE, 3.5)
    yield limb("M14 22v10M22 22v12", STEEL, 3, 2.2), circle(-13, -8, 26, LILAC), line("M-4 0q5 8 6 22", INK, 18)
    yield line("M-6-4q7 10 8 26", LILAC, 11), path("M-18 8q-4 12 6 16q0-8 2-14z", SNOW, 2.4)
    yield face(-12, -12, "happy", 0.8, "none"), top_hat(-18, -31, 0.85, RED, -10), note(36, -49, 0.75, PINK)


@toy(5087)
def homework_o_matic():
    yield line("M0-40v-10"), circle(0, -52, 5, RED, 3), limb("M24 12q20 6 22-10M-24 12q-20 6-22-8", STEEL, 5)
    yield pencil(47, -16, 0.85, rot=8), sheet(-44, -12, 0.85, -10)
    yield box(0, 47, 74, 18, 9, BLACK), dots("-25 47 -8 47 8 47 25 47", 4.5, STEEL), box(0, 19, 52, 40, 7, RED)
    yield box(0, 18, 34, 20, 4, WHITE, 2.6), letters(0, 18, "A+", 10)
    yield box(0, -21, 56, 40, 10, STEEL), box(0, -21, 44, 28, 6, MINT, 2.6), face(0, -24, "happy", 0.68)
    yield dots("46 2 -46 4", 5, GOLD, 2.6)


@toy(5088)
def lunchtopus():
    yield mirror(limb("M6 18q2 36 16 32M16 16q10 32 30 26M20 12q22 18 32 8M20 4q24 4 26-14", PINK, 8))
    yield limb("M46-6v-28", STEEL, 3, 2.4), path("M35-42h22q0 12-11 12t-11-12z", STEEL, 3)
    yield puff(46, -45, 6, 3, LIME, 2.4, n=5)
    yield puff(-44, -22, 8, 5, LIME, 2.4, n=6), box(-44, -15, 28, 6, 3, BLUE, 2.6), ellipse(0, -4, 30, 28, PINK)
    yield puff(0, -43, 21, 9, WHITE, 3.5, n=7), box(0, -30, 40, 11, 3, WHITE, 3), face(0, -6, "bored", 0.85)
    yield path("M-13 16h26v12q-13 14-26 0z", WHITE, 2.6)


@toy(5089)
def giraffe_slide():
    yield limb("M-44 54L-38 4M-20 54V4", GOLD, 6), limb("M-42 40h21M-41 26h20", BROWN, 3, 2.4)
    yield limb("M-8 8C20 6 16 50 52 48", RED, 11), line("M-4 7C20 8 18 48 50 46", ROSE, 2.6)
    yield inside(path("M-46 16l4-50h18l4 30h16v20z", GOLD), dots("-36 -14 -26 -2 -38 8 -14 8", 4.5, BROWN))
    yield limb("M-36-44v-8M-22-44v-8", BROWN, 3, 2.6), ellipse(-50, -40, 7, 4.5, GOLD, 3, rot=25)
    yield ellipse(-27, -34, 20, 14, GOLD), ellipse(-11, -30, 11, 10, SAND, 3)
    yield eye(-29, -36), circle(-8, -33, 1.7, INK, 0), line("M-16-27q5 4 10 0", INK, 2), circle(33, 13, 13, BLUE, 3)
    yield face(33, 11, "laugh", 0.42, rot=20), sparkle(40, -20, 1.2)


@toy(5090)
def mental_gymnast():
    yield legs(38, 15, RED), mirror(limb("M28 18q16-4 4-54", PINK, 6)), limb("M-54-40H54", STEEL, 4, 2.6)
    yield mirror(closed_book(42, -40, 0.58, BLUE, 90), closed_book(52, -40, 0.46, GOLD, 90),
                 circle(30, -39, 6, PINK, 3))
    yield inside(puff(0, 12, 34, 27, PINK, n=11),
                 line("M0-20v14M-22-10q8-4 12 3M22-10q-8-4-12 3M-36 24q8-2 10 8M36 24q-8-2-10 8", WINE, 2.6),
                 box(0, 1, 84, 9, 0, MINT, 2.4))
    yield face(0, 17, "strain", 0.85, "grin")


@toy(5091)
def copycat():
    yield limb("M-30 44q-26 0-22-26", ORANGE, 7), at(-4, 0, feet(53, SLATE, 22, 7)), sheet(42, 12, 0.9, 20)
    yield face(42, 11, "cute", 0.36, rot=20), limb("M28 34l26-6", SLATE, 4, 3)
    yield box(-4, 26, 68, 50, 7, STEEL), box(-4, 5, 72, 9, 4, MINT, 3), box(-4, 38, 50, 13, 3, WHITE, 2.6)
    yield line("M-10 38h12"), dots("12 20", 4, GREEN, 2), box(-14, 20, 26, 8, 2, NAVY, 2)
    yield at(-4, 0, mirror(poly("8 -42 28 -55 28 -26", ORANGE)),
             inside(ellipse(0, -23, 31, 24, ORANGE), line("M-8-48v9M0-48v11M8-48v9", COPPER.dark)),
             face(0, -23, "smug", 0.85, "cat"),
             mirror(ellipse(20, 1, 9, 6, CREAM, 3), line("M27-20l12-3M27-14l12 2", INK, 2)))


@toy(5092)
def hey_hey():
    yield legs(20, 32, WHITE, 9), poly("-12 16 12 16 25 38 -25 38", BLUE, 3.5)
    yield line("M-6 22l-4 14M6 22l4 14", SNOW, 2.6), limb("M-10 14L-40 24M10 14l32 14", PEACH, 4, 3)
    yield turn(-14, box(-36, -16, 16, 20, 5, SLATE),
               inside(poly("-30 -30 28 -48 28 18 -30 0", RED), box(-22, -14, 7, 60, 0, SNOW, 0)),
               ellipse(28, -15, 12, 33, WHITE), ellipse(29, -15, 6, 22, WINE.deep, 0),
               face(-1, -19, "laugh", 0.66, gap=12))
    yield (star(x, y, 17, GOLD, n=14, inner=0.68) for x, y in ((-41, 28), (42, 32)))
    yield line("M44-44l9-7M48-28l9-2M48-12l8 3", ORANGE, 3.5)


@toy(5093)
def high_school():
    yield mirror(wing(26, 8, 0.95)), box(0, 16, 72, 50, 3, RED), poly("-43 -6 -28 -24 28 -24 43 -6", NAVY)
    yield box(0, -26, 26, 28, 2, CREAM, 3.5), poly("-19 -38 0 -57 19 -38", NAVY, 3.5), circle(0, -25, 9, GOLD, 2.4)
    yield line("M0-30v5h4", INK, 2)
    yield mirror(box(19, 8, 18, 18, 5, YELLOW, 2.6), eye(19, 8, "big", 0.85), ellipse(26, 23, 6, 3.5, ROSE, 0))
    yield path("M-9 42v-14a9 9 0 0 1 18 0v14z", COCOA, 3)
    yield puff(0, 46, 46, 6, WHITE, 3.5, n=14), sparkle(-42, -42, 1.3), sparkle(44, -46)


@toy(5094)
def geome_tree():
    yield mirror(limb("M10 40h20v12h18", BROWN, 6)), path("M-20-6h40v60h-40z", BROWN), puff(0, -24, 48, 27, GREEN, n=12)
    yield box(-34, -22, 16, 16, 2, RED, 3, rot=-15), poly("-20 -34 -10 -52 0 -34", GOLD, 3)
    yield circle(20, -39, 8.5, PINK, 3), star(36, -18, 11, BLUE, n=3, inner=1)
    yield star(0, -15, 11, VIOLET, n=4, inner=0.72), face(0, 20, "calm", 0.66), glasses(0, 20, 0.68)
    yield moustache(0, 31, 0.65, WHITE)
    yield line("M-42 0v12M42 0v10", INK, 2), open_book(-42, 20, 0.48, BLUE), star(42, 20, 11, GOLD)


@toy(5095)
def yolk_of_the_morning():
    yield mirror(limb("M24 40l11 13", GOLD, 6),
                 at(30, -36, path("M-18 6a18 18 0 0 1 36 0z", GOLD), circle(0, -14, 4, GOLD, 2.6), rot=36))
    yield limb("M0-34v-16m-6 0h12", STEEL, 4, 2.6), circle(0, 6, 44, RED), circle(0, 6, 37, NAVY, 3)
    yield blob("-32 2 -22 -8 -18 -23 0 -21 18 -23 22 -8 32 6 22 20 20 34 8 34 2 54 -6 34 -22 30 -23 16", WHITE, 3)
    yield circle(0, 5, 17, GOLD, 3), face(0, 3, "happy", 0.52), mirror(line("M52-14q6 8 5 18", ORANGE, 3.5))
    yield sparkle(-50, 40), sparkle(50, 40)


@toy(5096)
def uni_corn():
    yield (limb(f"M32 22q{14 + 4 * i} {-10 - 4 * i} {9 + 6 * i} 22", colour, 5, 2.4)
           for i, colour in enumerate((BLUE, GOLD, PINK)))
    yield limb("M-10 36v14M24 36v14", WHITE, 10), box(-10, 53, 16, 7, 3, GOLD, 3), box(24, 53, 16, 7, 3, GOLD, 3)
    yield path("M-22 0h22q40 6 38 40h-62z", VIOLET), line("M-12 8l4 30", GOLD, 5)
    yield (circle(x, y, 11, colour, 3)
           for x, y, colour in ((16, 4, BLUE), (16, -10, GREEN), (12, -24, GOLD), (2, -33, PINK)))
    yield pencil(-35, -38, 0.85, GOLD, -28), merge(circle(-16, -13, 23, SNOW), ellipse(-36, -2, 18, 14, SNOW))
    yield ellipse(-16, 1, 6, 4, BLUSH, 0, 0.6)
    yield eye(-20, -13, "lashes", 1.15), circle(-46, -5, 1.8, INK, 0), line("M-44 4q6 4 12 0", INK, 2.4)
    yield mortarboard(-4, -33, 0.95, rot=14), sparkle(44, -36, 1.4), sparkle(-46, 36)


@toy(5097)
def libragon():
    yield mirror(path("M14 4Q26-36 56-38Q50-24 57-8q-10-4-12 8q-10-4-14 10z", ORANGE), line("M22-4L52-34", INK, 2, 0.5))
    yield limb("M18 32q34 8 32-12", RED, 7), heart(50, 16, 0.75, GOLD, 180)
    yield closed_book(0, 50, 1, BLUE), closed_book(-38, 51, 0.6, GREEN), ellipse(0, 20, 25, 23, RED)
    yield mirror(path("M8-42q4-12 14-14q-2 10 0 20z", SAND, 3))
    yield ellipse(0, -22, 27, 23, RED), ellipse(0, -10, 17, 11, PEACH, 3), dots("-5 -14 5 -14", 1.8)
    yield face(0, -28, "smug", 0.8, "none"), glasses(0, -28, 0.8)
    yield at(0, -15, MOUTHS["fangs"], s=0.9), open_book(0, 22, 0.9, VIOLET), dots("-26 24 26 24", 5.5, RED, 3)
    yield flame(-46, 26, 0.85)


@toy(5098)
def prom_queen():
    yield inside(path("M-14 14h28Q42 26 48 50q-12 10-24 3q-12 8-24 1q-12 7-24-1q-12 7-24-3Q-42 26-14 14z", PINK),
                 line("M-40 40q20 10 40 0q20 10 40 0", ROSE, 4), line("M14 18L-22 50", GOLD, 7))
    yield limb("M-22 18q-18 2-24-14M22 20q14 6 20-2", STEEL, 4, 3), flower(45, 12, 1, RED), flower(49, 0, 0.8, YELLOW)
    yield inside(circle(0, -10, 31, STEEL),
                 (box(x, y, 11, 11, 1, (ICE, LILAC, WHITE, BLUE, ROSE)[(x * 2 + y) % 5], 0)
                  for x in range(-30, 31, 12) for y in range(-40, 21, 12)))
    yield face(0, -10, "lady", 0.85, "open"), crown(0, -43, 1), sparkle(-44, -34, 1.6), sparkle(44, -38, 1.3, PINK)
    yield sparkle(-50, -10, 0.8, MINT)


@toy(5099)
def top_of_the_class():
    yield mirror((leaf(x, y, 0.62, GREEN, a) for x, y, a in ((28, 46, 85), (36, 38, 70), (42, 28, 50), (34, 40, 5))),
                 limb("M28-26c32-8 28 30-6 32", GOLD, 5))
    yield star(0, -42, 16, PINK), path("M-6 14h12q0 16 14 22h-40q14-6 14-22z", GOLD)
    yield path("M-33-28h66q2 48-33 48t-33-48z", GOLD), box(0, -29, 74, 9, 4, YELLOW, 3.5)
    yield box(0, 46, 56, 21, 4, WINE), letters(0, 46, "A+", 11, YELLOW), shine(-23, -14, 6, 80)
    yield face(0, -8, "star", 0.85), sparkle(-44, -48, 1.1), sparkle(44, -48, 1.1)
