"""World 4: nature and its mothers."""

from kit import *
from motifs.scenery import scatter, soft_cloud, sunburst, tree
from motifs.treasure import ball_shade
from worlds.theme import World, floating_ground, small_machine

WORLD = World(4, shell=Gradient("#a5e585", "#4fae6c"), accent=BROWN, deck=SAND, button=ORANGE)


def diamond_egg():
    corners = [polar(37, 22.5 + i * 45) for i in range(8)]
    table = [polar(19, 22.5 + i * 45) for i in range(8)]
    facets = [poly([corners[i - 1], corners[i], table[i], table[i - 1]],
                   (SNOW, ICE.dark, BLUE.light, BLUE.mid, LILAC.dark, BLUE.light, ICE.dark, ICE.light)[i],
                   0) for i in range(8)]
    return inside(poly(corners, ICE), facets,
                  line("M" + " ".join(f"{num(x)} {num(y)}" for x, y in table) + "z", SNOW,
                       2)), sparkle(-6, -5, 1.1, SNOW)


def lotus_egg():
    yield ellipse(0, -2, 24, 34, ROSE), mirror(path("M0 34Q-8-12 24-29Q48 14 0 34z", PINK, 3.5))
    yield sym("M0-18Q32 12 0 35", ROSE, 3.5)
    yield mirror(path("M0 36Q10 14 35 14Q30 38 0 36z", GREEN, 3.5)), shine(-5, 2, 5, -60)


def cherimoya():
    scales = [line(f"M{x - 8 + y // 13 % 2 * 8} {y}q8 12 16 0", FOREST, 2.5) for y in range(-26, 30, 13)
              for x in range(-32, 40, 16)]
    return (inside(puff(0, 2, 32, 31, LIME, n=13), scales, ball_shade()), limb("M0-26l2-7", BROWN, 4, 2.5),
            leaf(2, -27, 0.85, FOREST, 80), shine(-16, -15, 6))


def sunflower_seed():
    yield around(12, ellipse(0, -26, 7.5, 10.5, GOLD, 3)), circle(0, 0, 24, ORANGE, 0)
    yield inside(sym("M0-30C26-6 28 27 0 27", BLACK, 3.5), line("M0-26v54", CREAM, 3.5),
                 mirror(line("M3-22Q16 6 9 28", CREAM, 3)))


EGGS = tuple(group(draw()) for draw in (diamond_egg, lotus_egg, cherimoya, sunflower_seed))

WORLD.eggs(*EGGS)
WORLD.cabinet(bulb=flower(0, 0, 0.75, WHITE), pillar=line("M0 180V640", FOREST, 4),
              ornament=(leaf(0, 2, 1.1, GREEN, -8), leaf(0, 0, 1.1, GREEN, 185), flower(0, 0, 1.1)),
              emblem=leaf(-7, 11, 1, GREEN, 32))


def mountains(base, width):
    for share, height in ((0.2, 130), (0.8, 150), (0.5, 100)):
        x = width * share
        yield inside(poly([(x - 150, base), (x, base - height), (x + 150, base)], "#a9b4ea", 0),
                     puff(x, base - height, 50, 34, SNOW, 0))


def meadow(top, width, bottom):
    yield path(f"M0 {top}q120-50 250 0t300-10V{bottom}H0z", GREEN.light, 0)
    yield path(f"M0 {top + 50}q170 30 300-6t250 10V{bottom}H0z", GREEN.mid, 0)
    yield [(puff(x, y, 5, 5, SNOW, 0, n=5), circle(x, y, 2.5, GOLD, 0))
           for x, y, _ in scatter(18, 0, top + 10, width, bottom)]


@WORLD.backdrop
def valley():
    yield rect(0, 0, 468, 500, 0, Gradient("#a8e6ff", "#fff6c9"), 0)
    yield star(380, 96, 48, YELLOW.light, 0, n=14, inner=0.78), circle(380, 96, 31, YELLOW, 0)
    yield fade(0.5, face(380, 94, "calm", 0.8))
    yield soft_cloud(130, 116, 0.8), mountains(372, 468), soft_cloud(240, 250, 0.7), meadow(366, 468, 500)
    yield fade(0.85, tree(36, 384, 1.2, FOREST, 0), tree(440, 380, 1, FOREST, 0))
    yield puff(20, 10, 80, 44, FOREST.light, 0), puff(460, 0, 60, 36, FOREST.light, 0)


@WORLD.page
def sunrise():
    yield rect(0, 0, 540, 1260, 0, Gradient("#6fd0e8", "#fff0b0"), 0), sunburst(270, 640, 900, o=0.13)
    yield soft_cloud(80, 300, 1.4), soft_cloud(470, 220, 1.1), soft_cloud(480, 800, 1.3)
    yield mountains(1030, 540), meadow(1020, 540, 1260), tree(40, 1080, 1.6, FOREST, 0), tree(505, 1070, 1.3, FOREST, 0)


@WORLD.island
def mother_tree_island():
    yield floating_ground(GREEN, COCOA, line("M-100 50q10 30-10 40M-20 60q-14 30 6 60M50 60q14 20 0 50", TAN, 5),
                          dots("-60 96 96 76 22 112", 7, GREY, 2.5))
    yield path("M-150-10q24-30 18-120h70q-6 90 18 120z", BROWN), puff(-84, -186, 104, 66, FOREST, 5, n=11)
    yield face(-97, -84, "calm", 0.95)
    yield [flower(x, y, 1.1, ROSE) for x, y in ((-150, -180), (-100, -222), (-84, -166), (-30, -206))]
    yield tree(152, -14, 1, LIME)
    yield path("M96 14q30-18 60 0q6 40 0 110h-30q4-60-6-92q-30-4-24-18z", BLUE)
    yield line("M138 40v50M147 60v44", SNOW, 3, 0.7), cloud(138, 128, 1.2)
    yield small_machine(WORLD, 36, 18, 1.02, EGGS), box(-132, 16, 12, 20, 5, CREAM, 3)
    yield path("M-152 10a20 20 0 0 1 40 0z", RED, 3), dots("-139 1 -126 -1", 3, SNOW), flower(-66, 24, 1, WHITE)
