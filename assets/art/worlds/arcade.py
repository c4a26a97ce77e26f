"""World 1: a sweet pastel arcade."""

from kit import *
from motifs.scenery import lollipop, soft_cloud, starfield
from motifs.treasure import capsule
from worlds.theme import SEAM, World, floating_ground, small_machine

WORLD = World(1, shell=PINK, accent=VIOLET, deck=CREAM, button=RED)
EGGS = (capsule(),
        capsule(fill=BLUE, pattern=dots("6 -24 20 -15 -2 -12 -24 -11", 4, SNOW, 0, 0.7)),
        capsule(fill=VIOLET, pattern=(star(8, -19, 10, SNOW, 0), star(24, -11, 4, SNOW, 0))),
        capsule(fill=GOLD, pattern=(path("M-36 0a36 36 0 0 0 72 0z", YELLOW, 0), crown(6, -15, 0.62, SNOW, 8),
                                    star(0, 19, 9, GOLD.dark, 0))))

WORLD.eggs(*EGGS, split=SEAM)
# White, so that the cabinet can light each bulb in a colour of its own.
WORLD.cabinet(bulb=circle(0, 0, 5.5, SNOW, 2), pillar=line("M0 180V640", SNOW, 12, 0.25),
              ornament=heart(0, 0, 1.1, PINK, 12), emblem=heart(0, 0, 1.1))


def rainbow(x, y, radius, band, o):
    return fade(o, [line(f"M{x - r} {y}a{r} {r} 0 0 1 {2 * r} 0", c.light, band + 1)
                    for r, c in zip(range(radius, 0, -band), RAINBOW)])


@WORLD.backdrop
def candy_sky():
    yield rect(0, 0, 468, 500, 0, SKY, 0), starfield(9, 20, 40, 448, 140), starfield(7, 20, 215, 448, 310, seed=4)
    yield rainbow(250, 420, 180, 13, 0.55), soft_cloud(70, 118, 0.9), soft_cloud(400, 92, 0.7)
    yield soft_cloud(396, 286, 1.15), soft_cloud(70, 270, 0.75)
    yield fade(0.7, lollipop(44, 400, 0.9, PINK, 0, -8), lollipop(430, 412, 0.8, MINT, 0, 10))
    yield path("M0 400q90-90 190-20q120-90 278 10v110H0z", "#c9b2ff", 0)
    yield path("M0 450q130-50 250-6q110-44 218-6v62H0z", "#b79bf7", 0)


@WORLD.page
def pastel_clouds():
    yield rect(0, 0, 540, 1260, 0, Gradient("#8fd3ff", "#ffc4e2"), 0), starfield(36, 0, 0, 540, 1100, o=0.8)
    yield [soft_cloud(x, y, s)
           for x, y, s in ((70, 300, 1.3), (480, 220, 1), (490, 780, 1.8), (30, 790, 1.8), (380, 90, 0.8))]
    yield puff(110, 1220, 240, 170, "#ffe6f3", 0, n=13), puff(450, 1260, 220, 170, SNOW, 0, 0.85, n=13)


@WORLD.island
def cake_island():
    yield floating_ground(ROSE, TAN, line("M-200 56Q0 130 200 56", CREAM, 16), line("M-200 88Q0 160 200 88", RED, 9))
    yield rainbow(0, -60, 175, 11, 1), cloud(-146, -60, 1.7), cloud(148, -60, 1.7)
    yield lollipop(-112, -6, 1.25, BLUE, rot=-9), poly("102 -56 146 -56 124 4", TAN)
    yield puff(124, -72, 22, 19, MINT, n=7), circle(126, -100, 7, RED, 3)
    yield small_machine(WORLD, 0, 14, 1.12, EGGS), capsule(-92, 16, 0.5, GOLD, -20), capsule(94, 20, 0.45, BLUE, 20)
    yield line("M-160 4l8-4M150 12l9 3M-40 36l9 2", BLUE, 5), line("M-134 20l8 4M40 38l9-3M168-8l7-4", GOLD, 5)


# Two layers of stars that drift across the sky behind the toys; each tile repeats without a seam.
@picture("Machine_0001/drift_near", 160, 160, origin=(0, 0))
def drift_near():
    return starfield(4, 12, 12, 148, 148, SNOW, 0.7, seed=5)


@picture("Machine_0001/drift_far", 100, 100, origin=(0, 0))
def drift_far():
    return at(0, 0, starfield(6, 20, 20, 180, 180, SNOW, 0.45, seed=2), s=0.5)
