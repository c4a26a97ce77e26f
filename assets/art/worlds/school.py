"""World 5: a school."""

from kit import *
from motifs.scenery import bunting, scatter
from motifs.treasure import clock
from worlds.theme import World, floating_ground, small_machine

WORLD = World(5, shell=Gradient("#ffe27a", "#ffab3d"), accent=FOREST, deck=Gradient("#ffffff", "#dcebff"), button=RED)


def crayon(fill):
    yield poly("-8 -18 -3 -35 3 -35 8 -18", fill, 3)
    yield inside(box(0, 6, 21, 50, 4, fill, 3), box(0, 6, 24, 30, 0, SNOW, 0, 0.5))


def crayon_pot():
    yield at(-17, 3, crayon(BLUE), rot=-16, s=0.92), at(17, 3, crayon(GREEN), rot=16, s=0.92), crayon(RED)
    yield inside(path("M-35 2h70q0 34-35 34t-35-34z", ORANGE), line("M-36 17l12-5 12 6 12-6 12 6 12-6 12 5", YELLOW, 4))


def glue_pot():
    yield poly("-6 -24 -2 -36 2 -36 6 -24", ORANGE, 3)
    yield inside(box(0, 10, 66, 53, 25, WHITE), box(0, 12, 70, 24, 0, BLUE, 2.5))
    yield box(0, -20, 30, 12, 4, ORANGE, 3), drop(0, 13, 0.85, SNOW), shine(-19, -6, 5)


def carton():
    yield box(0, -30, 40, 11, 3, WHITE, 3)
    yield inside(box(0, 11, 60, 46, 9, WHITE), path("M-32 16q16-12 32 0t32 0v22h-64z", VIOLET, 0))
    yield poly("-20 -26 20 -26 30 -8 -30 -8", VIOLET, 3.5), limb("M14-16l9-14h8", PINK, 3, 2)
    yield star(0, 11, 12, GOLD, 2.5)


def letter_block():
    yield poly("0 -36 32 -19 0 -2 -32 -19", YELLOW), poly("-32 -19 0 -2 0 36 -32 19", GOLD)
    yield poly("32 -19 0 -2 0 36 32 19", ORANGE)
    yield letters(-16, 8, "A", 18, RED.dark), letters(16, 8, "B", 18, SNOW), letters(0, -19, "C", 14, NAVY)


EGGS = tuple(group(draw()) for draw in (crayon_pot, glue_pot, carton, letter_block))
APPLE = leaf(0, -7, 0.45, GREEN, 50), sym("M0-7C17-16 17 15 3 11L0 10", RED, 2.5)

WORLD.eggs(*EGGS)
WORLD.cabinet(bulb=line("M-7 0h14", INK, 2.5), pillar=line("M0 180V640", SNOW, 16, 0.35),
              ornament=at(0, 0, APPLE, s=1.15), emblem=APPLE)


def paper_plane(x, y, s=1, rot=0):
    return at(x, y, poly("-24 2 26 -14 -6 16", WHITE, 3), line("M26-14L-12 8", INK, 2), s=s, rot=rot)


def books(x, y):
    return [(box(x + dx, y - i * 17, 66, 17, 4, c, 3), box(x + dx + 6, y - i * 17, 46, 6, 1, CREAM, 0))
            for i, (dx, c) in enumerate(((0, RED), (5, BLUE), (-3, GREEN)))]


@WORLD.backdrop
def classroom():
    yield rect(0, 0, 468, 500, 0, Gradient("#d5f0ff", "#b5dcf5"), 0)
    yield [rect(x, 0, 4, 400, 0, SNOW, 0, 0.4) for x in range(24, 468, 52)], rect(0, 390, 468, 110, 0, TAN, 0)
    yield fade(0.8, bunting(0, 234, 34, 6), bunting(234, 468, 34, 6), clock(410, 118, 0.95, RED),
               paper_plane(70, 120, 1, -8),
               box(234, 286, 330, 156, 8, BROWN, 3), box(234, 286, 310, 136, 4, FOREST, 2.5),
               letters(166, 250, "1+2=3", 20, SNOW, 2), letters(150, 296, "ABC", 22, YELLOW.light, 2),
               line("M290 310l70 0-50-66zM240 330q20-30 40 0", SNOW, 2.5), books(34, 384), at(434, 370, APPLE, s=1.8))


@WORLD.page
def exercise_book():
    yield rect(0, 0, 540, 1260, 0, Gradient("#6cbcf5", "#d5f0ff"), 0)
    yield [line(f"M0 {y}h540", SNOW, 2, 0.4) for y in range(40, 1260, 44)], line("M56 0v1260", RED, 3, 0.4)
    yield [fade(0.55, letters(x, y, "A1B+2C?3"[i % 8], 34 * size, SNOW, 2.4, rot=x % 50 - 25))
           for i, (x, y, size) in enumerate(scatter(26, 20, 20, 520, 1120))]
    yield [at(x, 1225 + x % 3 * 14, crayon(RAINBOW[i % 6]), s=2.6) for i, x in enumerate(range(26, 560, 61))]


@WORLD.island
def schoolhouse_island():
    yield floating_ground(LIME, TAN,
                          [line(f"M-200 {y}Q0 {y + 50} 200 {y}", c, 17)
                           for y, c in ((48, RED), (68, CREAM), (88, BLUE), (108, CREAM))])
    yield box(-62, -196, 52, 60, 4, CREAM), poly("-100 -222 -62 -262 -24 -222", NAVY), clock(-62, -198, 0.66, GOLD)
    yield box(-62, -66, 190, 116, 4, RED), poly("-176 -118 -138 -172 14 -172 52 -118", NAVY)
    yield path("M-84-8v-40a22 22 0 0 1 44 0v40z", BROWN)
    yield [(box(x, -74, 32, 40, 4, ICE, 3), line(f"M{x}-94v40m-16-20h32", INK, 2)) for x in (-126, 2)]
    yield at(160, -64, crayon(VIOLET), s=2, rot=8), small_machine(WORLD, 76, 22, 0.95, EGGS), books(-130, 20)
    yield at(-128, -36, APPLE, s=1.2), paper_plane(110, -222, 1.4)
