"""Rare toys from the laboratories, the clubs and the corridors."""

from kit import *
from motifs.school import *


@toy(5050)
def world_whirl():
    yield limb("M0 34v14", GOLD, 7), path("M-28 56q2-13 28-13t28 13z", BROWN), limb("M18-52A44 44 0 0 1-22 28", GOLD, 5)
    yield inside(circle(-2, -12, 37, BLUE), blob("-42 -30 -20 -48 -6 -36 -22 -26 -28 -10 -42 -8", GREEN, 2.2),
                 blob("12 -44 36 -30 36 -14 22 -24", GREEN, 2.2), blob("6 12 28 2 30 18 8 28", GREEN, 2.2),
                 circle(-26, 18, 10, GREEN, 2.2))
    yield face(-2, -12, "dizzy", 0.85), star(-48, -42, 9, GOLD, 2), star(-50, 14, 7, GOLD, 2)


@toy(5051)
def micromanager():
    yield limb("M4-22C50-18 50 36 18 44", TEAL, 13), box(0, 49, 84, 14, 7, TEAL), box(-6, 25, 60, 8, 3, SLATE, 3)
    yield ellipse(-20, 17, 8, 4, LIME, 2.4)
    yield turn(18, box(-12, -48, 16, 14, 2, STEEL, 3), box(-12, -54, 24, 7, 3, SLATE, 3),
               box(-12, 3, 16, 14, 3, GOLD, 3), box(-12, -22, 44, 42, 10, WHITE),
               face(-12, -24, "angry", 0.68, "flat", gap=12), x=-12, y=-18)
    yield circle(35, 6, 10, GOLD, 3), circle(35, 6, 3, INK, 0)


@toy(5052)
def fizzics():
    yield puff(2, -42, 24, 10, ROSE, 3.5), dots("-38 -36 40 -48", 6, PINK, 2.6), dots("36 -22 -46 -52", 4, ROSE, 2.4)
    yield inside(path("M-13-30h26v20L46 42q6 14-10 14h-72q-16 0-10-14L-13-10z", ICE),
                 path("M-50 8q25-10 50 0t50 0v52h-100z", PINK, 2.6), dots("-4 -8 5 -19 30 46 -32 46", 3.5, ROSE.dark))
    yield box(0, -30, 36, 8, 4, WHITE, 3), face(0, 27, "laugh")


@toy(5053)
def pal_ette():
    yield path("M-4-36C60-40 70 30 30 46q-18 6-18-8q0-12-12-8q-8 4-6 18C-70 56-72-30-4-36z", SAND)
    for (x, y), colour in zip(((-32, 30), (-42, 8), (-32, -14), (22, -20), (41, -4), (42, 17)), RAINBOW):
        yield puff(x, y, 7, 6, colour, 2.4, n=5)
    yield ellipse(27, 33, 6, 5, COCOA, 2.6), face(0, -1, "calm", 0.85, "none"), moustache(0, 9, 0.8)
    yield line("M-14-48l-2-8", INK, 4), ellipse(-10, -38, 30, 11, RED, rot=-12)


@toy(5054)
def canvas():
    yield mirror(limb("M4-52L36 54", BROWN, 6)), box(0, -6, 88, 72, 3, CREAM), box(0, -6, 76, 60, 2, SKY, 0)
    yield mirror(path("M8 4q20 2 12 19q-2-12-14-12z", STEEL, 2.4)), crown(9, -27, 0.5, rot=15)
    yield path("M-21 2q-2-27 21-27t21 27q0 6-21 6t-21-6z", MINT, 3), box(0, -6, 31, 18, 9, CREAM, 2.2)
    yield face(0, -8, "wink", 0.45)
    yield box(0, 33, 100, 9, 4, TAN, 3.5), box(0, -43, 26, 9, 3, TAN, 3)


@toy(5055)
def count_abacula():
    yield sym("M0-14L40-38l-6 22Q58 0 57 52q-8-8-16 2H0", WINE), box(0, 22, 84, 64, 6, BROWN)
    yield box(0, 22, 68, 48, 2, CREAM, 2.6)
    for y, colour, xs in ((8, RED, (-26, -14, 26)), (23, GOLD, (-26, 2, 14, 26)), (38, BLUE, (-26, -14, -2, 26))):
        yield line(f"M-34 {y}h68", INK, 2), [circle(x, y, 6, colour, 2.2) for x in xs]
    yield inside(ellipse(0, -31, 26, 24, LILAC), path("M-30-34l14-12 16 8 16-8 14 12v-26h-60z", BLACK, 2.4))
    yield face(0, -26, "evil", 0.72)


@toy(5056)
def lock_mess_monster():
    yield box(-4, 0, 54, 112, 5, BLUE), box(-4, 0, 42, 98, 3, BLACK, 2.6), limb("M4 30q34 14 38-10q2-12 10-10", LIME, 9)
    yield puff(-2, 18, 20, 28, LIME, 3), face(-1, 4, "silly", 0.72, "fangs", gap=11), closed_book(-4, -30, 0.65)
    yield closed_book(-4, -41, 0.55, GOLD)
    yield poly("-28 -54 -55 -45 -55 46 -28 54", BLUE), line("M-48-34l13-3M-48-26l13-3M-48-18l13-3", INK, 2.4)
    yield circle(-46, 6, 4, GOLD, 2)
    yield inside(path("M38-32h14v24q0 10-10 10h-8q-8-6 4-12z", WHITE, 3), box(45, -24, 20, 5, 0, RED, 0))


@toy(5057)
def munchbox():
    yield box(0, 4, 86, 40, 6, WINE.deep), limb("M26 16l4-14", LIME, 7, 3), puff(31, -3, 12, 8, FOREST, 3, n=7)
    yield ellipse(-8, 18, 20, 12, TONGUE, 2.6), (poly(f"{x} 22 {x + 6} 11 {x + 12} 22", SNOW, 2.2) for x in (-42, 10))
    yield box(0, 38, 100, 34, 9, ORANGE), box(0, 27, 16, 14, 3, STEEL, 2.6), star(-30, 40, 8, YELLOW, 2)
    yield star(30, 40, 8, YELLOW, 2)
    yield turn(-10, limb("M-14-38v-13h28v13", RED, 5),
               (poly(f"{x} -12 {x + 6} 0 {x + 12} -12", SNOW, 2.2) for x in (-36, -18, 0)),
               box(0, -25, 100, 28, 9, ORANGE), face(0, -25, "surprised", 1.1, "none", gap=16))


@toy(5058)
def all_nighter():
    yield poly("-48 -6 -4 4 6 54 -58 54", YELLOW, 0, 0.5), limb("M30 46L48-2 10-38", STEEL, 5)
    yield circle(48, -2, 6, GOLD, 3)
    yield path("M6 56q2-16 24-16t25 16z", TEAL), open_book(-28, 42, 0.75, VIOLET)
    yield at(-18, -18, circle(0, 18, 12, YELLOW, 3), box(0, -28, 22, 16, 5, TEAL),
             path("M-35 17C-35-38 35-38 35 17z", MINT), face(0, -3, "bored", 0.8, "o"), rot=18)


@toy(5059)
def hamlet():
    yield circle(0, -6, 48, ICE, 0, 0.5), around(10, line("M0 0v-46", STEEL.dark, 2), y=-6)
    yield limb("M-48-6a48 48 0 1 0 96 0a48 48 0 1 0-96 0", BLUE, 5)
    yield mirror(limb("M26 38l14 16", BLUE, 5)), mirror(circle(19, -25, 9, PINK, 3)), feet(40, PINK, 13, 8)
    yield inside(sym("M0-28Q24-28 28-2Q38 40 0 40", ORANGE), ellipse(0, 20, 26, 26, CREAM, 0)), crown(0, -32, 0.55)
    yield face(0, -9, "cute", 0.8, "teeth"), drop(0, 22, 0.9, COCOA), dots("-9 23 9 23", 3.5, PINK, 2)


@toy(5060)
def lazybones():
    yield limb("M0 0v34M-10 36l-20 4-4 12M10 36l20 4 4 12M-16 6l-22 12-10-10M16 6l24 0 2-22", WHITE, 5, 3)
    yield limb("M-16 8h32M-15 17h30M-11 26h22", WHITE, 4, 2.6), ellipse(0, 37, 14, 7, WHITE, 3)
    yield dots("-39 53 39 53 -49 6 42 -19", 5.5, WHITE, 3)
    yield turn(-10, merge(ellipse(0, -32, 28, 23, SNOW), box(0, -12, 30, 16, 5, SNOW)),
               mirror(circle(12, -31, 8, INK, 0)), dots("-10 -33 14 -33", 2.6, SNOW),
               poly("0 -24 3 -18 -3 -18", INK, 1), line("M-7-11v6M0-11v6M7-11v6", INK, 2))
    yield bow(0, 1, 0.65)


@toy(5061)
def hoopsie():
    yield box(0, -24, 100, 62, 12, WHITE), box(0, -20, 62, 38, 4, RED, 3), box(0, -20, 52, 28, 2, WHITE, 0)
    yield face(0, -24, "surprised", 0.8)
    yield circle(6, 39, 18, ORANGE, 3.5), line("M-12 39h36M6 21v36M-6 26q9 13 0 26M18 26q-9 13 0 26", INK, 2)
    yield limb("M-26 4l16 26L2 4M26 4L12 30-2 4M-26 4l5 26 9-26M26 4l-4 26-10-26", SNOW, 2, 1.6)
    yield box(0, 3, 64, 8, 4, ORANGE, 3)


@toy(5062)
def spike():
    yield at(20, -34,
             merge(ellipse(6, 0, 18, 11, PEACH.mid), limb("M0-8l-24-6M0-2l-30-2M0 4l-26 4M12 6l-6 12", PEACH, 6),
                   w=3.5),
             box(27, 0, 12, 22, 4, RED, 3), rot=18)
    yield inside(circle(-12, 18, 38, WHITE), path("M-56 6Q-20-12 30 2V-24h-86z", BLUE, 2.6),
                 path("M-50 30Q-10 52 30 26V60h-80z", GOLD, 2.6),
                 line("M-40-8Q-10-18 20-8M-20 40q-2 10-10 16M4 38q0 10-6 18", INK, 2))
    yield face(-12, 14, "strain"), star(42, 14, 10, GOLD, 2), star(-46, -32, 8, GOLD, 2)


@toy(5063)
def spelling_bee():
    yield ellipse(14, -30, 12, 22, ICE, 3, rot=10), ellipse(32, -22, 11, 19, ICE, 3, rot=45)
    yield poly("44 4 58 14 42 20", INK, 3)
    yield inside(ellipse(10, 8, 38, 27, GOLD), line("M12-20q10 28 0 56M32-20q10 28 0 56", INK, 9))
    yield line("M-32-28q-2-14-12-16M-16-28q0-14 4-20"), dots("-45 -45 -11 -50", 4.5, PINK, 2.6)
    yield circle(-25, -5, 26, GOLD)
    yield face(-25, -7, "smile", 0.78), glasses(-25, -7, 0.8), box(-14, 38, 32, 32, 5, WHITE, 3.5, rot=-10)
    yield letters(-14, 38, "B", 18, RED.dark, rot=-10)


@toy(5064)
def drum_roll_call():
    yield legs(40, 13, BLACK, 16)
    yield inside(path("M-42-12v44c0 18 84 18 84 0v-44z", RED), line("M-42-4l8 40 8-34M42-4l-8 40-8-34", GOLD, 3))
    yield limb("M-42 33c4 16 80 16 84 0", GOLD, 5, 3), ellipse(0, -12, 44, 14, GOLD), ellipse(0, -13, 36, 9, CREAM, 2.4)
    yield mirror(limb("M52-50L16-24", TAN, 5, 3), circle(14, -22, 7, WHITE, 3)), face(0, 16, "laugh", 0.8)
    yield note(0, -46, 1, BLUE)


@toy(5065)
def moppet():
    yield limb("M2-20L34-53", BROWN, 7)
    yield (limb(f"M{x * 0.3} -24Q{x * 1.1} -26 {x * 1.15} 10", CREAM, 7, 3) for x in (-36, 36, -26, 26))
    yield circle(0, -4, 23, CREAM, 3), (limb(f"M0-27q{x} 2 {x * 1.1} 12", CREAM, 6, 2.6) for x in (-18, 18, -7, 7))
    yield box(3, -29, 22, 10, 4, BLUE, 3, rot=15)
    yield face(0, -2, "wink", 0.68), wheel(-22, 51, 6), wheel(22, 51, 6), poly("-38 18 38 18 31 47 -31 47", GOLD)
    yield box(0, 18, 84, 9, 4, GOLD, 3.5)
    yield drop(0, 35, 0.75), dots("-48 -30 -36 -46 50 -10", 6, ICE, 2.4)


@toy(5066)
def bunsen_bunny():
    yield limb("M16 46q36 4 32-16t6-22", ORANGE, 5, 3), mirror(flame(14, -32, 1.45, BLUE, 12))
    yield box(0, 32, 18, 28, 2, STEEL), box(0, 33, 26, 9, 3, GOLD, 3), path("M-32 56q4-14 32-14t32 14z", NAVY)
    yield ellipse(0, 2, 30, 23, WHITE), face(0, -1, "cute", 0.85, "teeth"), ellipse(0, 3, 3, 2, BLUSH, 0)
    yield mirror(line("M27 5l13-2M27 10l12 4", INK, 2))


@toy(5067)
def up_and_atom():
    for angle, colour in ((0, BLUE), (60, PINK), (120, MINT)):
        yield turn(angle, limb("M-52 0a52 20 0 1 0 104 0a52 20 0 1 0-104 0", colour, 3.5, 2.6))
    yield (circle(*polar(50, a), 7.5, GOLD, 3) for a in (90, 210, 330))
    yield circle(0, 0, 25, ORANGE), shine(-10, -15, 6), face(0, -1, "wink", 0.75)


@toy(5068)
def blockheads():
    for x, y, tilt, colour, sign, mood in ((-28, 31, 0, BLUE, "B", "strain"), (28, 31, 0, GREEN, "C", "sleepy"), (2, -24, 12, RED, "A", "silly")):
        yield at(x, y, box(0, 0, 52, 52, 7, colour), box(0, 0, 41, 41, 4, CREAM, 0),
                 letters(0, -9, sign, 16, colour.dark, 4), face(0, 8, mood, 0.58), rot=tilt)


@toy(5069)
def report_crane():
    yield poly("-8 22 -16 -50 22 10", PINK), poly("10 46 57 -14 20 14", PINK), poly("-8 46 -46 -22 -30 -24 -6 16", ROSE)
    yield poly("-22 26 2 6 26 28 4 50", ROSE), poly("-6 30 34 -54 30 26", WHITE)
    yield line("M12 4h14M8 13h18M4 22h22", BLUE, 2)
    yield letters(23, -10, "F", 11, RED.dark), poly("-58 -4 -44 -36 -26 -26 -34 -12", ROSE, 3.5)
    yield eye(-39, -22, "open", 0.8)


@toy(5070)
def hiss_kipper():
    rope = "M-36-10C-70 70 4 62 4 28C4 0-22 10-12 32C4 66 58 54 42 0"
    yield limb(rope, GREEN, 8), line(rope, YELLOW, 2), box(38, -18, 17, 44, 8, RED, rot=-10)
    yield box(41, 0, 20, 8, 3, GOLD, 3, rot=-10)
    yield line("M-12-24l14 4 5-5m-5 5 3 6", RED.dark, 2.6)
    yield inside(ellipse(-30, -30, 26, 23, GREEN), box(-30, -45, 60, 8, 0, RED, 2.4))
    yield face(-30, -28, "smile", 0.75, "fangs")


@toy(5071)
def drama_club():
    mask = "M0-28Q16-28 28-35Q36 26 0 36"
    yield limb("M46 0q14 22 0 34t4 20", PINK, 3, 2.4), limb("M-46-12q-12 22 0 34t-4 22", RED, 3, 2.4)
    yield at(21, 16, sym(mask, BLUE), face(2, 0, "cry", 0.9, "frown"), leaf(22, -32, 0.8, rot=10), rot=16)
    yield at(-21, -14, sym(mask, GOLD), shine(-16, -20, 5), face(0, -4, "happy", 0.95, "laugh"), rot=-14)


@toy(5072)
def pencils_down():
    yield mirror(limb("M34-46v92", BROWN, 4, 3))
    yield inside(sym("M0-46H27Q30-12 6 4Q30 18 27 46H0", ICE), path("M-30-8h60L2 8v22L30 46h-60L-2 30V8z", GOLD, 0))
    yield box(0, -50, 84, 12, 6, WINE), box(0, 50, 84, 12, 6, WINE), face(0, -27, "worried", 0.75), drop(50, -26, 0.8)
    yield pencil(-50, 22, 0.9, rot=186)


@toy(5073)
def hopped_out():
    yield box(0, 32, 60, 48, 11, ICE), box(0, 38, 30, 20, 3, CREAM, 2.4), letters(0, 38, "BIO", 7)
    yield box(46, 42, 9, 30, 3, RED, 3, rot=-20)
    yield mirror(limb("M18-2l24 4-12 14", GREEN, 7), limb("M22-14q18 0 24-20", GREEN, 6),
                 puff(47, -38, 5, 5, GREEN, 3, n=4))
    yield box(0, 10, 54, 9, 4, STEEL, 3)
    yield merge(ellipse(0, -18, 31, 24, GREEN.mid), mirror(circle(17, -42, 12, GREEN.mid)))
    yield eye(-17, -41, "wide"), eye(17, -41, "wide"), at(0, -36, MOUTHS["laugh"], s=1.5)
    yield mirror(ellipse(21, -22, 5, 3, BLUSH, 0))


@toy(5074)
def bright_spud():
    yield line("M-32 0C-54-20-20-22-6-14", RED.dark, 3.5), line("M32 0C54-20 20-22 6-14", NAVY, 3.5)
    yield box(-30, 6, 9, 20, 2, COPPER, 3, rot=-15), box(30, 6, 9, 20, 2, STEEL, 3, rot=15)
    yield blob("-52 32 -34 10 4 10 40 10 53 34 30 54 -26 54", TAN), dots("-38 34 36 40 30 22 -24 46", 2, BROWN.dark)
    yield face(0, 29, "sleepy", 0.9)
    yield path("M-8-20c-24-22 0-36 8-36s32 14 8 36z", YELLOW, 3.5), box(0, -15, 17, 11, 3, STEEL, 3)
    yield line("M-3-22l-3-15 6 4 6-4-3 15", ORANGE.dark, 2)
    yield mirror(line("M24-48l9-5M25-36h10", GOLD.dark, 3.5))


@toy(5075)
def pommel_pony():
    yield limb("M-18 20l-8 32M34 20l8 32", STEEL, 6), dots("-27 53 43 53", 5, BLACK, 3)
    yield path("M44 0q18 0 12 32q-12-8-12-32z", PINK, 3)
    yield limb("M-2-4v-11q7-7 14 0v11M24-4v-11q7-7 14 0v11", GOLD, 4, 2.6), puff(-21, -24, 10, 20, PINK, 3)
    yield poly("-38 -40 -32 -56 -24 -40", BROWN, 3)
    yield merge(box(6, 10, 86, 30, 14, BROWN.mid), limb("M-26 4l-6-30", BROWN, 20),
                ellipse(-37, -27, 18, 15, BROWN.mid))
    yield ellipse(-46, -20, 11, 10, SAND, 3), circle(-50, -22, 1.8, INK, 0), eye(-32, -31, "lashes", 0.9)
    yield line("M-18 17h58", SAND, 2.4)


@toy(5076)
def rookie():
    yield line("M0-34v-22"), poly("0 -57 22 -51 0 -44", RED, 3), limb("M20 8q16 4 20-4", LILAC, 6)
    yield limb("M46 4v-34", STEEL, 5, 2.6), line("M38-2h16", GOLD.dark, 5)
    yield path("M-20-16h40q0 30 8 52h-56q8-22 8-52z", LILAC)
    yield path("M-29-40h13v9h9v-9h14v9h9v-9h13v20l-7 7h-44l-7-7z", LILAC)
    yield box(0, 37, 64, 10, 5, VIOLET)
    yield inside(box(0, 49, 84, 14, 4, WHITE), (box(x, 49, 14, 16, 0, BLACK, 0) for x in (-35, -7, 21)))
    yield face(0, 5, "angry", 0.68, "smile"), path("M-50 2h24v14q0 10-12 14q-12-4-12-14z", RED, 3), crown(-38, 16, 0.4)


@toy(5077)
def old_spitful():
    yield limb("M-22-22C-18-64 34-62 44-26", BLUE, 6, 3), drop(48, -8, 0.7), drop(52, -44, 0.55)
    yield box(-22, -20, 12, 18, 4, GOLD, 3)
    yield box(-6, 36, 28, 32, 3, TEAL), box(-6, 52, 54, 9, 4, TEAL), circle(-6, 37, 5, RED, 2.4)
    yield path("M-50-10h88q-2 36-44 36t-44-36z", STEEL), box(-6, -11, 96, 9, 4, WHITE, 3.5)
    yield face(-6, 5, "wink", 0.85, "tongue")
