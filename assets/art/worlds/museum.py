"""World 2: a museum of oddities."""

from kit import *
from motifs.scenery import soft_cloud, starfield
from motifs.treasure import ball_shade
from worlds.theme import World, floating_ground, small_machine

WORLD = World(2, shell=Gradient("#d59a6a", "#a5603f"), accent=WINE, deck=SAND, button=TEAL)


def marble(glass, *pattern):
    return (inside(circle(0, 0, 36, glass), pattern, ball_shade()), shine(-15, -21, 10),
            circle(-26, -8, 2.5, SNOW, 0, 0.8))


def spiral(colour, w):
    return line("M0 0a4 4 0 0 1 8 0a10 10 0 0 1-20 0a16 16 0 0 1 32 0a22 22 0 0 1-44 0a28 28 0 0 1 56 0a34 34 0 0 1-68 0", colour, w)


EGGS = (marble(Gradient("#e4fff6", "#8fe0cf"), path("M-28 20C-22-22 14 10 28-20C24 26-12-4-28 20z", ORANGE, 2)),
        marble(BLUE, [line(f"M-40 {y}q20-22 40 0t40 0", c, 7) for y, c in ((-18, SNOW), (2, NAVY), (22, SNOW))]),
        marble(VIOLET, spiral(ROSE, 6)),
        marble(GOLD, star(0, 0, 34, ORANGE, 0, n=12, inner=0.6), circle(0, 0, 17, NAVY, 3), star(0, 0, 11, YELLOW, 0)))
WATCHFUL_EYE = path("M-14 0q14-17 28 0q-14 17-28 0z", SNOW, 2.5), circle(0, 0, 5.5, TEAL, 2)

WORLD.eggs(*EGGS)
WORLD.cabinet(bulb=poly("0 -8 6 0 0 8 -6 0", GOLD, 2), pillar=line("M-5 180V640M5 180V640", COCOA, 2.5, 0.6),
              ornament=(circle(0, 0, 13, GOLD, 3), at(0, 0, spiral(GOLD.deep, 7), s=0.26)), emblem=WATCHFUL_EYE)


def painting(x, y, width, height, ground, *subject):
    return at(x, y, box(0, 0, width + 16, height + 16, 4, GOLD, 3),
              inside(box(0, 0, width, height, 2, ground, 2.5), subject))


def plinth(x, y, *exhibit):
    return at(x, y, box(0, 60, 44, 120, 0, WHITE, 3), line("M-11 10v110M0 10v110M11 10v110", GREY, 2.5), exhibit,
              box(0, 0, 60, 13, 4, WHITE, 3))


def vase():
    return inside(sym("M0-62h13l-4 13q26 14 2 44H0", ICE, 3), line("M-24-28l8-6 8 6 8-6 8 6 8-6 8 6", NAVY, 3))


def skull():
    return (path("M-24-6v-24q0-18 20-18l32 14q6 10-2 14h-22l22 6q0 8-8 8z", CREAM, 3), circle(-8, -32, 5, INK, 0),
            line("M8-20v4M16-20v4", INK, 2))


def striped_wall(width, height):
    return (rect(0, 0, width, height, 0, Gradient("#5fb5b5", "#3d7f97"), 0),
            [rect(x, 0, 26, height, 0, SNOW, 0, 0.07) for x in range(13, width, 52)])


@WORLD.backdrop
def gallery():
    yield striped_wall(468, 500), rect(0, 380, 468, 120, 0, COCOA, 0), rect(0, 372, 468, 12, 0, BROWN.mid, 0)
    yield fade(0.72, painting(234, 272, 120, 84, SKY, ellipse(-20, 50, 70, 34, GREEN, 0),
                              at(10, -10, WATCHFUL_EYE, s=2.2)),
               painting(76, 100, 46, 56, LILAC, circle(0, 0, 17, PEACH, 2.5), moustache(0, 6, 0.7),
                        dots("-6 -4 6 -4", 2)),
               painting(392, 100, 60, 44, NAVY, star(-12, -4, 10, YELLOW, 0), circle(14, 6, 8, CREAM, 0)),
               plinth(66, 306, vase()), plinth(402, 306, skull()))
    yield drapes()


def drapes():
    return at(234, 0, mirror(path("M234 0H130Q170 56 234 60z", WINE, 0), line("M130 0Q170 56 234 60", GOLD, 4)))


@WORLD.page
def moonlit_hall():
    yield rect(0, 0, 540, 1260, 0, Gradient("#33407f", "#58b0b3"), 0), starfield(50, 0, 0, 540, 1000, YELLOW.light, 0.7)
    yield circle(440, 300, 76, SNOW, 0, 0.12), circle(440, 300, 56, CREAM, 0)
    yield dots("424 286 458 316 452 278", 8, SAND.dark, 0, 0.5)
    yield soft_cloud(90, 380, 1.5, 0.2), soft_cloud(470, 820, 1.8, 0.2)
    yield fade(0.35, [(rect(x, 1010, 36, 250, 0, WALL.light, 0), rect(x - 8, 1000, 52, 16, 4, WALL.light, 0))
                      for x in range(12, 540, 80)], poly("-30 1000 270 900 570 1000", WALL.light, 0))


@WORLD.island
def temple_island():
    yield floating_ground(TEAL, SLATE, limb("M-90 84h44", CREAM, 6, 2.5),
                          dots("-92 80 -92 89 -44 80 -44 89", 5, CREAM.mid), at(60, 98, spiral(CREAM, 5), s=0.5))
    yield box(0, -92, 250, 150, 0, WINE.deep)
    yield [(box(x, -92, 26, 150, 3, CREAM), line(f"M{x - 4}-156v126m8 0v-126", SAND.dark, 2))
           for x in (-120, -78, 78, 120)]
    yield poly("-152 -178 0 -256 152 -178", CREAM), box(0, -174, 304, 18, 5, SAND), at(0, -211, WATCHFUL_EYE, s=2)
    yield box(0, -14, 300, 18, 5, SAND)
    yield small_machine(WORLD, 0, 20, 0.92, EGGS), at(-140, 22, vase(), s=1.1), at(136, 22, flip(skull()), s=1.2)
