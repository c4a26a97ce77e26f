"""Flowers, leaves and the tools that tend them."""

from kit import *

from .keepsakes import blossom, chick, flowerpot


@toy(4016)
def two_lips():
    def tulip(fill, lips):
        return (path("M-20-24l12 10 8-14 8 14 12-10C30 26-30 26-20-24z", fill), face(0, -6, "calm", 0.62, "none"),
                path("M-6 4q3-6 6-3q3-3 6 3q-6 8-12 0z", lips, 1.8))

    yield mirror(limb("M2 55Q34 30 28 0", GREEN, 5, 3), leaf(4, 55, 1.6, GREEN, 62))
    yield at(-27, -10, tulip(PINK, RED), s=1.15, rot=14), at(27, -10, tulip(GOLD, RED), s=1.15, rot=-14)
    yield heart(0, -49, 0.8)


@toy(4017)
def oopsie_daisy():
    yield limb("M-8 10q-12 26 4 45", GREEN, 6), leaf(-10, 46, 1.1, GREEN, -65)
    yield (ellipse(*polar(29, a, -10, -14), 8, 15, WHITE, 3, rot=a) for a in range(135, 406, 30))
    yield circle(-10, -14, 22, GOLD), face(-10, -15, "surprised", 0.7)
    yield ellipse(40, -8, 7, 13, WHITE, 3, rot=60), ellipse(46, 20, 7, 13, WHITE, 3, rot=-30)
    yield ellipse(30, 48, 7, 13, WHITE, 3, rot=80)


@toy(4018)
def dandy_lion():
    yield limb("M-6 20v34", GREEN, 6), at(-6, 55, mirror(path("M0 0l12-16 3 6 9-9 2 7 12-4Q30 4 0 0z", GREEN, 3)))
    yield puff(-6, -14, 37, 37, WHITE, n=14), around(14, line("M0-24v-9m-3-3l3 3 3-3", GREY.mid, 1.8), x=-6, y=-14)
    yield at(-6, -13, mirror(circle(17, -17, 7, GOLD, 3)), circle(0, 0, 22, GOLD), ellipse(0, 8, 10, 8, CREAM, 0),
             face(0, -3, "smile", 0.75, "none"), poly("-4 2 4 2 0 7", INK, 1), at(0, 2, MOUTHS["cat"], s=0.9))
    yield bow(-6, 30, 0.85, VIOLET)
    yield (at(x, y, line("M0 0v11", INK, 2), puff(0, -2, 5, 3, WHITE, 2, n=6), rot=30) for x,
           y in ((47, -48), (51, -20)))


@toy(4019)
def doorbluebell():
    yield limb("M-40 55C-58-40-10-76 14-30", GREEN, 6), leaf(-41, 54, 1.4, GREEN, 40), leaf(-34, -26, 0.9, GREEN, -45)
    yield at(14, -30, limb("M0 50v14", GOLD, 3, 2.4), circle(0, 68, 7, GOLD, 3),
             sym("M0 0C30 0 18 38 38 50q-10 10-24 2L0 62", BLUE), path("M-11 3q11-14 22 0l-6 5-5-3-5 3z", GREEN, 3),
             shine(-11, 16, 5, -60), face(0, 30, "happy", 0.72), rot=-8)
    yield note(48, -32, 0.9, GOLD)


@toy(4021)
def overclover():
    yield limb("M0 0Q4 44 24 54", FOREST, 6)
    yield at(0, -7, around(4, path("M0 0C-46-30-18-62 0-42C18-62 46-30 0 0z", GREEN),
                           path("M0-8C-22-26-10-42 0-31C10-42 22-26 0-8z", GREEN.pale, 0, 0.6)), rot=45)
    yield circle(0, -7, 20, LIME, 3), face(0, -9, "smug", 0.64), sparkle(-46, 46, 1.1)


@toy(4022)
def aloe_there():
    for angle, s in ((-58, 0.85), (58, 0.85), (-30, 1), (30, 1), (0, 1)):
        yield at(0, 16, path("M-10 0l-3-16 3-2-2-14 4-2-1-12 4-2 5-23 5 23 4 2-1 12 4 2-2 14 3 2-3 16z", MINT, 3.5),
                 dots("0 -48 -2 -36 3 -27", 1.8, SNOW), s=s, rot=angle)
    yield limb("M24 38q18 2 22-10", COPPER, 6), circle(47, 24, 6, COPPER, 3)
    yield path("M-28 16h56l-6 40h-44z", COPPER), box(0, 16, 64, 12, 5, COPPER), face(0, 35, "wink", 0.72)


@toy(4035)
def can_do():
    yield limb("M34-6q28 0 18 26q-4 12-16 16M-4-10C-4-50 36-50 34-10", TEAL, 5), limb("M-4 34L-36-10", MINT, 9)
    yield at(-39, -15, path("M-5 8l-9-14h28l-9 14z", GOLD, 3), ellipse(0, -7, 14, 5, YELLOW, 3), rot=-38)
    yield path("M-8-12h46l6 58q-29 10-58 0z", MINT), ellipse(15, -12, 23, 6, TEAL, 3), shine(-2, 4, 6, -80)
    yield face(16, 18, "happy", 0.8), drop(-52, 12, 0.6), drop(-42, 24, 0.6), blossom(-46, 46, 1)


@toy(4043)
def dig_it():
    yield path("M-52 56q2-22 22-20q18-12 34 0q22 0 24 20z", COCOA)
    yield at(0, 0, limb("M0-26v20", STEEL, 6), box(0, -44, 18, 38, 9, RED), circle(0, -54, 3, INK, 0),
             sym("M0-12L24-14Q32 30 0 54", STEEL), shine(-14, -2, 6, -80), face(0, 12, "smug", 0.75), rot=32)
    yield path("M-54 56q8-16 24-12q14-6 26 12z", BROWN, 3), dots("-42 14 -50 28 -36 -2", 3.6, BROWN, 2.4)
    yield limb("M42 54v-14", GREEN, 3, 2.4), leaf(42, 42, 0.65, GREEN, -40), leaf(42, 42, 0.65, GREEN, 40)


@toy(4044)
def puddle_boot():
    yield ellipse(0, 49, 56, 9, BLUE, 3), limb("M-18-14l-10-24M-8-14l6-28", GREEN, 3, 2.4), leaf(0, -18, 1, GREEN, 50)
    yield blossom(-30, -41, 1.2), blossom(-1, -46, 1.1, WHITE)
    yield inside(path("M-36-18h46v32q34 4 34 28v6h-80z", GOLD), box(0, 46, 100, 10, 0, RED, 3))
    yield box(-13, -16, 52, 10, 4, RED), shine(26, 26, 6, 25), face(-13, 10, "smile", 0.75), drop(44, -6, 0.7)


@toy(4049)
def unbeleafable():
    outline = "M0-56l12 20 12-5-4 26 16-14 4 10 15-1-7 18 7 6-27 20 3 11L0 30"
    yield turn(16, limb("M0 26q0 18-8 28", BROWN, 5, 3), sym(outline, Gradient(GOLD.dark, RED.dark)),
               mirror(line("M0-38v16M28-2l12-7", WINE.mid, 2.2, 0.6)), face(0, 2, "love", 0.9), shine(-7, -30, 5, -60))


@toy(4053)
def snap_decision():
    yield limb("M-8 36Q-36 14-20-12", GREEN, 7), leaf(-8, 34, 1.2, GREEN, 62), leaf(-12, 34, 1.1, GREEN, -68)
    yield path("M-28-16L28-42Q14-20 30 0z", WINE, 3), ellipse(2, -13, 13, 5, TONGUE, 0, rot=10)
    yield poly("-10 -26 -1 -18 2 -30 11 -23 14 -35 24 -28 28 -42", SNOW, 2.2)
    yield poly("-6 -10 3 -16 6 -6 15 -13 18 -3 27 -10 30 2", SNOW, 2.2)
    yield path("M-30-16L34 0Q-12 34-30-16z", GREEN), path("M-30-16C-42-52 4-68 32-43z", GREEN)
    yield eye(-12, -38, "lashes", 1.1), dots("4 -48 14 -46 -24 -30", 2.4, LIME.light), flowerpot(-8, 44, 0.95, VIOLET)
    yield ellipse(44, -26, 4, 6, ICE, 2, rot=-30), ellipse(52, -26, 4, 6, ICE, 2, rot=30)
    yield circle(48, -18, 5.5, SLATE, 2.4)


@toy(4067)
def wheelie_good():
    yield limb("M-30 38L30 20 55 2M22 24l8 26", BROWN, 5, 3), leaf(-20, -18, 1.1, GREEN, -35)
    yield leaf(18, -20, 1.1, GREEN, 30)
    yield ellipse(-2, -18, 20, 16, ORANGE, 3), ellipse(-2, -18, 8, 16, ORANGE, 2.4), limb("M-2-35l2-6", FOREST, 4, 2.4)
    yield blossom(-33, -15, 1.2), blossom(26, -16, 1.1, BLUE)
    yield path("M-50-6h90l-12 36h-52z", RED), box(-5, -6, 96, 9, 4, RED), face(0, 11, "laugh", 0.72)
    yield circle(-34, 39, 16, SLATE), circle(-34, 39, 7, GOLD, 3)


@toy(4068)
def gnome_alone():
    yield feet(52, COCOA, 14, 12), ellipse(0, 30, 27, 22, BLUE), circle(0, -2, 24, PEACH)
    yield path("M-24 0q24 12 48 0q4 26-24 44q-28-18-24-44z", WHITE), face(0, -6, "sad", 0.7, "none")
    yield ellipse(0, 16, 4, 5, TONGUE, 2.4)
    yield circle(0, 3, 6, PINK, 2.6), path("M-27-12Q-18-50 8-57q14 0 18 12q-10-4-12 2l13 31q-27-10-54 0z", RED)
    yield shine(-8, -36, 6, -60)
    yield limb("M24 28l14 2", BLUE, 8), line("M41 32v8"), box(43, 46, 26, 19, 4, TAN, 3)
    yield line("M36 37v18M50 37v18", INK, 2)
    yield limb("M-42 54v-10", CREAM, 6, 2.6), path("M-55 44a13 14 0 0 1 26 0z", RED, 3), dots("-46 38 -37 39", 2, SNOW)


@toy(4069)
def carecrow():
    yield limb("M0 30v25", BROWN, 7), mirror(poly("42 6 56 2 52 10 58 15 51 17 53 24 42 18", GOLD, 2.6))
    yield poly("-18 34 -20 47 -10 41 -6 49 0 41 6 49 10 41 20 47 18 34", GOLD, 2.6)
    yield sym("M0 4h44v16H18l3 18H0", BLUE), heart(0, 24, 0.75), box(-28, 12, 9, 8, 1, PINK, 2)
    yield mirror(poly("14 -30 29 -14 22 -14 26 -4 14 -8", GOLD, 2.6)), circle(0, -14, 20, SAND)
    yield face(0, -14, "happy", 0.65)
    yield path("M-16-32l5-22h20l7 22z", BROWN), ellipse(0, -31, 31, 6, BROWN), blossom(11, -41, 0.8)
    yield chick(-41, -8, 0.85, SLATE, "happy"), chick(41, -8, 0.85, SLATE, "love")


@toy(4072)
def loud_lilies():
    def lily(fill, mood):
        return (around(6, path("M0 0Q-15-15 0-30Q15-15 0 0z", fill, 3), line("M0-14v-8", PINK.dark, 2)),
                circle(0, 0, 13, YELLOW, 2.6), face(0, -3, mood, 0.48, "laugh", 11, False))

    yield limb("M0 30L-28-4M0 30L28-4M0 30v-56", GREEN, 4, 3), leaf(-4, 30, 1.1, GREEN, -75)
    yield leaf(4, 30, 1.1, GREEN, 75)
    yield at(-32, -4, lily(ROSE, "happy"), s=0.9), at(32, -4, lily(ORANGE, "happy"), s=0.9)
    yield at(0, -29, lily(WHITE, "laugh"))
    yield sym("M0 22h13l-5 9Q28 48 12 57H0", BLUE), shine(-8, 44, 4, -70), note(47, -46, 0.7), note(-47, -45, 0.7, PINK)


@toy(4073)
def bonsigh():
    yield limb("M-2 30C26 8-26 0-4-28", BROWN, 12), limb("M4 12l26-12M-8-6l-24-6", BROWN, 6)
    yield puff(36, -6, 16, 8, GREEN, n=8), puff(-38, -16, 15, 7, GREEN, n=8), puff(2, -38, 28, 14, GREEN, n=11)
    yield dots("-10 -44 14 -40 2 -34 38 -8 -40 -18", 2.6, PINK.light), mirror(box(26, 54, 12, 7, 2, NAVY, 3))
    yield path("M-44 26h88q-2 27-18 27h-52q-16 0-18-27z", BLUE), face(0, 37, "bored", 0.75, "o"), cloud(49, 17, 0.36)


@toy(4074)
def tweet_home():
    yield limb("M0 36v19", BROWN, 10), path("M-36-14L0-44l36 30-8 52h-56z", MINT), limb("M-46-12L0-50l46 38", RED, 10)
    yield box(0, 38, 76, 9, 4, TAN), circle(0, 4, 22, COCOA), chick(0, 7, 1.25, mood="happy"), heart(0, -28, 0.5, PINK)
    yield blossom(-28, 29, 0.75), blossom(28, 29, 0.75, WHITE), note(48, -42, 0.85)


@toy(4089)
def rose_royale():
    yield mirror(poly("2 26 13 22 3 35", FOREST, 2.4)), limb("M0 10v44", FOREST, 6), mirror(leaf(2, 52, 1.5, GREEN, 64))
    yield mirror(path("M0 20Q44 18 48-18Q32-26 22-12z", WINE)), puff(0, -28, 27, 11, WINE, n=7)
    yield line("M-2-29q8-3 6 3q-14 4-16-4q10-10 26-2", INK, 2.4)
    yield path("M36-28Q44 20 0 20L-16-10Q10-28 36-28z", RED), path("M-36-28Q-44 20 0 20Q26 18 28-4Q0-24-36-28z", RED)
    yield face(-3, -2, "lady", 0.8, "smirk"), shine(-26, -16, 5, -70), crown(14, -45, 0.85, rot=16)
    yield sparkle(-44, -44), sparkle(50, 12, 0.8)


@toy(4099)
def her_sunniness():
    yield limb("M0 20v34", GREEN, 8), mirror(leaf(2, 54, 1.7, GREEN, 72))
    petal = path("M0-20Q-13-35 0-48Q13-35 0-20z", ORANGE, 3)
    yield at(0, -8, turn(13, around(14, petal)), around(14, path("M0-20Q-13-33 0-45Q13-33 0-20z", YELLOW, 3)))
    yield circle(0, -8, 27, BROWN), around(14, circle(0, -22.5, 1.6, SAND, 0), y=-8), circle(0, -8, 19, TAN, 0)
    yield face(0, -10, "cool", 0.8, "grin"), crown(0, -39, 0.95), bow(0, 40, 0.8, RED)
    yield sparkle(-50, -48), sparkle(50, -48), sparkle(-53, 22, 0.7, PINK), sparkle(53, 22, 0.7, PINK)
