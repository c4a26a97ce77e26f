"""The game's logo and title picture, the studio's logo, the curtain and the window icon."""

from heroine.figure import tumblett
from kit import *
from motifs.scenery import confetti, soft_cloud, soft_light, starfield, sunburst
from motifs.treasure import coin, gem
from worlds import arcade, internet, museum, nature, school

_T = "M-5-48v36q0 12 13 12M-14-32h22"
# Each letter's centre, and its strokes above the baseline.
LOGO_LETTERS = ((-190, "M-23-58h46M0-58V0"), (-146, "M-14-33v19a14 14 0 0 0 28 0v-19"),
                (-84, "M-25 0v-21a12.5 12.5 0 0 1 25 0V0v-21a12.5 12.5 0 0 1 25 0V0"),
                (-20, "M-16-58v42a16 16 0 1 0 0-.1"), (21, "M-3-58v48q0 10 8 10"),
                (59, "M-15-16h30c0-24-31-23-31 0q1 21 27 14"),
                (105, _T), (145, _T), (190, "M16-33V0v-16a16 16 0 1 0 0 .1"))


@picture("Title/logo", 496, 160, origin=(252, 80))
def logo():
    word = group(at(x, 34 + x * x / 2600 - i % 2 * 5, line(d, GOLD.mid, 13), rot=x / 36)
                 for i, (x, d) in enumerate(LOGO_LETTERS))

    def traced(colour, width, dy=0):
        return at(0, dy, restyle(lambda s: replace(s, stroke=colour, width=width), word))

    yield crown(-196, -42, 1.35, PINK, -12), traced(INK, 46, 7), traced(INK, 46), traced(VIOLET.deep, 37, 7)
    yield traced(VIOLET.mid, 37)
    yield traced(INK, 21), traced(GOLD.dark, 13), traced(GOLD.light, 8, -2), sparkle(204, -28, 1.8, SNOW)
    yield sparkle(70, -42, 1.2, PINK)


@picture("Title/picture", 540, 1260, origin=(270, 630))
def title_picture():
    eggs = [egg for world in (museum, internet, nature, school) for egg in world.EGGS[1:]]
    yield box(0, 0, 540, 1260, 0, Gradient("#8a63e8", "#ff9fcb"), 0), sunburst(0, -20, 900, o=0.12)
    yield soft_light(0, -20, 270, strength=0.045)
    yield starfield(30, -270, -630, 270, 200, o=0.7), confetti(26, -260, -200, 260, 180)
    yield soft_cloud(-220, 150, 1.6, 0.6), soft_cloud(230, 110, 1.4, 0.6)
    yield tumblett(0, -90, s=2, spread=(14, 14), holding=at(0, 4, arcade.EGGS[3], s=0.92), cable=300)
    yield coin(-196, -60, 1.2, -20), gem(200, -30, 1.2, 18), coin(168, 84, 0.9, 30), gem(-164, 70, 0.85, -20, PINK)
    for row, y in enumerate((236, 296)):
        for i in range(7):
            egg = eggs[(i * 5 + row * 7) % len(eggs)] if (i + row) % 2 else arcade.EGGS[(i // 2 + row) % 3]
            yield at(i * 88 - 286 + row * 44, y - abs(i - 3) * 9, egg, s=1.22, rot=(i * 47 + row * 31) % 60 - 30)
    yield path("M-280 330q30-44 80-14q40-26 80 4q50-22 90 4q50-28 96-2q44-30 88-6q60-34 126 10V640H-280z", WALL, 5)


@picture("Title/studio_logo", 320, 260)
def studio_logo():
    """Brasswick: a candle in a brass holder."""
    yield soft_light(0, -84, 44, GOLD.light, 0.08), limb("M44 34c40 0 30-42 2-22", GOLD, 6)
    yield box(0, -16, 46, 72, 9, CREAM)
    yield path("M-23-36v-8q0-8 9-8h28q9 0 9 8v14q-6 8-11-4q-6 4-12-2q-12 6-23 0z", SNOW, 3), line("M0-52v-12", INK, 4)
    yield flame(0, -84, 1.5), face(0, -12, "calm", 0.62)
    yield box(0, 22, 60, 16, 6, GOLD), path("M-60 30h120q-6 20-32 20h-56q-26 0-32-20z", GOLD)
    yield letters(0, 94, "BRASSWICK", 33, GOLD.mid, 2.8, 1.5)


@picture("Title/app_icon", 256, 256)
def app_icon():
    return inside(box(0, 0, 246, 246, 56, PINK, 8), sunburst(0, 10, 200, o=0.2),
                  tumblett(0, 6, s=1.75, spread=(10, 10), cable=60))


@picture("Title/curtain", 280, 1260, origin=(0, 0))
def curtain():
    """The left half."""
    yield rect(0, 0, 272, 1260, 0, RED, 0)
    yield [(rect(x, -20, 20, 1300, 0, WINE.dark, 0, 0.35), rect(x + 33, -20, 7, 1300, 0, SNOW, 0, 0.18))
           for x in range(0, 250, 54)]
    yield starfield(22, 16, 20, 240, 1240, GOLD.light, 0.6), rect(260, -10, 18, 1280, 0, GOLD)
    yield [circle(269, y, 3, SNOW, 0) for y in range(20, 1260, 36)]


@picture("Title/curtain_valance", 540, 110, origin=(0, 0))
def curtain_valance():
    for x in range(0, 540, 135):
        yield inside(path(f"M{x}-10h135v66q-67.5 76-135 0z", WINE), line(f"M{x} 48q67.5 76 135 0", GOLD, 12),
                     line(f"M{x} 10q67.5 66 135 0", WINE.deep, 3))
    yield [star(x, 58, 14, GOLD) for x in range(0, 541, 135)]
