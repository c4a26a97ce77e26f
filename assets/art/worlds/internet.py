"""World 3: the internet."""

from kit import *
from motifs.scenery import scatter
from worlds.theme import World, floating_ground, small_machine

WORLD = World(3, shell=Gradient("#86a6ff", "#5560d6"), accent=Gradient("#ff8fdc", "#d648b8"), deck=STEEL, button=GREEN)
NEON = "#6ff5e6"
CYBERSPACE = Gradient("#4a48b8", "#a56ae0")


def chip(fill, pins, *core):
    yield around(4, [box(x, -31, 7, 12, 2, pins, 2.5) for x in (-13, 0, 13)])
    yield box(0, 0, 58, 58, 17, fill), around(4, line("M-7-15v-7M7-15v-7", SNOW, 2, 0.6)), core, shine(-18, -19, 5)


EGGS = (group(chip(GREEN, STEEL, box(0, 0, 26, 26, 5, BLACK, 3), circle(-6, -6, 2, SNOW, 0))),
        group(chip(BLUE, STEEL, box(0, 0, 31, 29, 6, NAVY, 3), letters(0, 0, "01", 12, NEON))),
        group(chip(VIOLET, GOLD, circle(0, 0, 17, BLACK, 3), bolt(0, 0, 0.95, MINT))),
        group(chip(GOLD, PINK, box(0, 0, 31, 31, 6, RED, 3, rot=45), crown(0, 3, 0.62, YELLOW))))
CURSOR = poly("-7 -12 10 3 3 4 6 11 1 13 -2 6 -7 10", SNOW, 2.5)

WORLD.eggs(*EGGS)
WORLD.cabinet(bulb=box(0, 0, 10, 10, 2, NEON, 2), pillar=line("M0 180V640", NEON, 3, 0.8),
              ornament=[box(0, y, 12, 12, 2, c, 2.5) for y, c in ((-15, RED), (0, GOLD), (15, MINT))], emblem=CURSOR)


def window(x, y, width, height, bar, *content):
    top = -height / 2
    return at(x, y, inside(box(0, 0, width, height, 7, ICE, 3), box(0, top + 6, width, 18, 0, bar, 2.5)),
              dots([(width / 2 - d, top + 8) for d in (10, 20)], 2.6, SNOW), at(0, 7, content))


def progress(width):
    return (box(0, 0, width, 15, 4, SNOW, 2.5),
            [box(-width / 2 + 9 + i * 11, 0, 8, 8, 1, GREEN, 0) for i in range(width // 16)])


def grid_floor(width, horizon, bottom):
    middle = width / 2
    yield rect(0, horizon, width, bottom - horizon, 0, Gradient("#6f5fd8", "#8f86ee"), 0)
    yield [line(f"M{middle + i * 36} {horizon}L{middle + i * 110} {bottom}", NEON, 2, 0.45) for i in range(-7, 8)]
    yield [line(f"M0 {num(horizon + (bottom - horizon) * (i / 6) ** 2)}h{width}", NEON, 2, 0.45) for i in range(6)]


def bits(count, *area):
    return [fade(0.3, letters(x, y, "01"[x % 2], 15 * size, NEON)) for x, y, size in scatter(count, *area)]


@WORLD.backdrop
def desktop():
    yield rect(0, 0, 468, 500, 0, CYBERSPACE, 0), [line(f"M{x} 0V360", NEON, 2, 0.1) for x in range(18, 468, 54)]
    yield bits(14, 10, 40, 458, 135), bits(10, 10, 215, 458, 330)
    yield circle(234, 350, 104, Gradient("#ffd98a", "#ff5fb0"), 0, 0.75), grid_floor(468, 360, 500)
    yield fade(0.75, window(76, 262, 108, 70, PINK, progress(80)),
               window(396, 250, 96, 76, MINT, letters(0, 0, "404", 20, VIOLET)),
               window(386, 98, 76, 58, GOLD, heart()), at(90, 96, CURSOR, s=1.6))


@WORLD.page
def data_sea():
    yield rect(0, 0, 540, 1260, 0, CYBERSPACE, 0), bits(70, 0, 0, 540, 940)
    yield circle(270, 950, 190, Gradient("#ffd98a", "#ff5fb0"), 0, 0.5), grid_floor(540, 960, 1260)
    yield fade(0.35, window(60, 300, 130, 90, PINK, progress(96)), window(490, 380, 110, 90, MINT, heart(s=1.4)))


@WORLD.island
def circuit_island():
    traces = (line("M-130 40v30l24 20M-60 50v60M10 50v40l-18 18v20M70 50v30l-16 16M130 40v24l-20 14", NEON, 4),
              dots("-106 90 -60 110 -8 128 54 96 110 78", 6, GOLD, 2))
    yield floating_ground(MINT, NAVY, traces), limb("M128-20v-130", STEEL, 6), circle(128, -156, 10, RED)
    yield limb("M108-178q20-18 40 0M96-194q32-28 64 0", MINT, 5, 3)
    yield box(136, -52, 62, 100, 8, SLATE)
    yield [(box(136, y, 46, 18, 4, BLACK, 2.5), circle(148, y, 3, NEON, 0)) for y in (-80, -54, -28)]
    yield window(-118, -170, 110, 72, PINK, progress(80)), box(-128, -14, 60, 14, 5, SAND)
    yield box(-128, -58, 92, 76, 12, SAND), box(-128, -60, 70, 52, 8, BLUE, 3), face(-128, -64, "happy", 0.9)
    yield small_machine(WORLD, 6, 18, 1.12, EGGS), at(92, 10, CURSOR, s=2)
    yield letters(-52, -236, "@", 34, GOLD.mid, 2, 1.2)
