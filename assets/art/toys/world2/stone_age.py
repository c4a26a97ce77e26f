"""The museum's checklist toys: the first household goods, all made of stone."""

from kit import *


def _bone(x, y, length, rot=0):
    half = length / 2
    return at(x, y, merge(box(0, 0, length, 7, 2, CREAM.dark), mirror(dots([(half, -4), (half, 4)], 5, CREAM.dark)), w=3), rot=rot)


def _weathered(body, *moss):
    """A stone shape with the set's patches of moss at the given points."""
    return inside(body, (puff(x, y, 11, 7, GREEN, 2, n=7) for x, y in moss))


@toy(2100)
def telestone():
    yield line("M-44-22q-16 6-6 14t-2 14t4 14t8 16", FOREST, 4), leaf(-50, 4, 0.5, GREEN, -40), mirror(box(14, -18, 8, 16, 2, BROWN, 3))
    yield _weathered(poly("-24 -14 26 -12 40 14 46 52 -42 54 -38 12", GREY), (36, 50), (-30, -4)), at(0, -36, stretch(1.5, 1.5, _bone(0, 0, 52)), rot=-6)
    yield circle(2, 21, 27, SAND, 3), around(10, circle(0, -21, 3, BROWN, 0), x=2, y=21), face(2, 18, "bored", 0.58)


@toy(2101)
def granite_tourer():
    yield _bone(-24, -18, 30, 90), _bone(20, -18, 30, 90), inside(path("M-40-30Q-2-62 36-30l-12-3-10 6-14-5-14 5-12-6z", ORANGE), dots("-18 -38 0 -42 16 -37", 3, COCOA))
    yield _weathered(poly("-56 0 -30 -6 30 -4 50 4 57 30 -54 32", GREY), (-48, 0)), face(2, 8, "strain", 0.75), circle(51, 11, 5, YELLOW, 2.5)
    yield ((box(x, 38, 28, 28, 4, SLATE, rot=rot), circle(x, 38, 4, TAN, 2.5)) for x, rot in ((-33, 12), (35, 35)))


@toy(2102)
def slate_show():
    yield _bone(-14, -40, 26, 55), _bone(16, -40, 26, -55), mirror(poly("22 38 38 38 42 56 28 56", BROWN))
    yield _weathered(poly("-52 -20 -42 -30 44 -28 54 -16 52 42 -50 44", GREY), (44, -26), (-46, 42)), box(-10, 7, 66, 54, 14, NAVY, 3)
    yield limb("M-26 28l32-4M-26 24l32 4", BROWN, 3, 2), flame(-10, 8, 1.6), face(-10, 11, "happy", 0.5), dots("38 -4 38 12", 5, SAND, 2.5), line("M32 26h12M32 32h12", INK, 2)


@toy(2103)
def classic_rock():
    yield at(-2, 2, stretch(1.2, 1, _bone(0, -26, 56, 90)),
             _weathered(poly("-28 -16 -10 -2 10 -2 26 -22 30 4 22 16 34 36 20 54 -20 54 -34 38 -24 16 -32 2", GREY), (-24, 48)),
             line("M-2-50V12M2-50V12", BROWN, 1.4), box(0, 11, 18, 6, 2, BROWN, 2.5), face(0, 28, "cool", 0.8, "open"), rot=38)
    yield bolt(-34, -38, 1.1), note(44, 26, 1.1, PINK)


@toy(2104)
def slabtop():
    yield _weathered(poly("-48 -44 -38 -52 28 -50 36 -40 32 14 -44 14", GREY), (-42, -48)), box(-6, -18, 60, 46, 6, MINT, 3), face(-6, -20, "smile", 0.85)
    yield _weathered(poly("-44 14 32 14 42 40 -57 40", GREY), (-54, 38)), (box(x, y, 9, 6, 2, SAND, 2) for y in (22, 32) for x in range(-32, 21, 13))
    yield line("M52 46Q62 20 36 10", PINK), dots("30 36 46 34", 6, ROSE, 2.5), path("M18 54q6-18 22-16t14 18z", TAN, 3), dots("31 47 40 47", 2), dots("18 53", 3, PINK, 1.5)


@toy(2105)
def toastalith():
    yield at(0, -34, path("M-17 18V-4c-12-18 46-18 34 0v22z", SAND), face(0, 1, "surprised", 0.5), s=1.15, rot=12), _bone(44, 14, 16)
    yield inside(poly("-26 -6 26 -6 40 22 54 56 -54 56 -40 22", GREY), path("M-40-8h80v14q-8 12-14 2t-12 0t-12 2t-14-2t-14 4t-14-4z", RED, 3), puff(-46, 54, 11, 7, GREEN, 2, n=7))
    yield box(0, -6, 54, 9, 4, ORANGE, 3), face(0, 30, "laugh", 0.9), flame(-38, -24, 0.7, rot=-25), flame(40, -28, 0.7, rot=25)


@toy(2106)
def iron_age():
    yield limb("M-8-4l4-22M40-4l-2-22", BROWN, 7), at(17, -29, stretch(1.2, 1.3, _bone(0, 0, 44)))
    yield _weathered(path("M-56 36Q-44 0-10-6H46l8 42z", GREY), (48, 0)), poly("-58 36 56 36 54 47 -54 47", COPPER)
    yield face(6, 13, "calm", 0.9), cloud(-40, -24, 0.75), cloud(-28, -48, 0.5), line("M-28 18l5-6", SLATE, 2)


@toy(2107)
def gravel_flakes():
    yield _bone(30, -26, 52, -58), ellipse(0, 2, 50, 13, WHITE)
    yield (at(x, y, poly("-10 2 -6 -8 5 -9 11 0 5 8 -5 8", fill, 3), rot=x * 7)
           for x, y, fill in ((-8, -26, SAND), (-22, -14, SLATE), (8, -14, COPPER), (-34, -1, TAN), (-9, -3, MINT), (12, 1, SLATE), (32, 0, LILAC)))
    yield box(0, 52, 44, 10, 3, SLATE), _weathered(path("M-52 4Q0 18 52 4L46 30 24 50h-48L-46 30z", GREY), (-40, 34)), face(2, 27, "worried", 0.85), drop(-46, -26, 0.7, WHITE, -30)
