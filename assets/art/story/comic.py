"""Three wordless panels that teach the controls: steer, grab, hatch."""

from heroine.figure import tumblett
from kit import *
from motifs.scenery import confetti, pointing_hand, soft_cloud, sunburst
from motifs.treasure import capsule
from story.cast import teddy
from worlds.arcade import EGGS


def panel(number):
    def register(draw):
        def framed():
            yield box(0, 0, 474, 254, 26, SNOW, 5), inside(box(0, 0, 454, 234, 18, SKY), draw())
            yield circle(-208, -98, 21, GOLD), letters(-208, -98, str(number), 20)
        picture(f"Comic/panel_{number}", 480, 260)(framed)
        return draw
    return register


def controls_side():
    return poly("-240 -130 -30 -130 -60 130 -240 130", ROSE)


def egg_row():
    return [at(x, 92, EGGS[i % 3], s=0.75, rot=x) for i, x in enumerate(range(-22, 240, 56))]


def arrow(x, y, rot, fill=GOLD):
    return at(x, y, poly("-16 -7 0 -7 0 -17 20 0 0 17 0 7 -16 7", fill, 3.5), rot=rot)


@panel(1)
def steer():
    yield soft_cloud(170, -60, 0.8), egg_row(), tumblett(92, -44, "idle", 0.85, -8, cable=90), arrow(4, -30, 180)
    yield arrow(182, -30, 0), controls_side()
    yield ellipse(-142, 70, 50, 19, VIOLET.deep)
    yield at(-142, 68, limb("M0 0v-56", STEEL, 8, 4), circle(0, -72, 27, VIOLET), shine(-9, -83), rot=14)
    yield arrow(-184, -42, 180), arrow(-80, -50, 0), pointing_hand(-92, 34, 1.3, -30)


@panel(2)
def grab():
    yield egg_row(), line("M30-90v50M150-100v60M12-60v40", SNOW, 5)
    yield tumblett(90, -6, "strain", 0.9, spread=(14, 14), holding=at(0, 8, EGGS[3], s=0.9), cable=120)
    yield arrow(186, -10, 90), controls_side(), star(-140, 6, 82, YELLOW, 0, n=10, inner=0.72)
    yield ellipse(-140, 18, 58, 36, RED.deep), ellipse(-140, 6, 56, 34, RED), shine(-166, -10, rot=-15)
    yield pointing_hand(-112, 46, 1.4, -20)


@panel(3)
def hatch():
    yield sunburst(60, 0, 300, YELLOW.light, 0.7), confetti(22, -40, -110, 220, 100), teddy(56, 0, s=1.3)
    yield path("M0 62a56 50 0 0 0 112 0z", CREAM), box(56, 62, 120, 11, 5, SNOW, 3)
    yield at(-4, -66, path("M-38 0a38 36 0 0 1 76 0z", GOLD), rot=-42)
    yield tumblett(176, -52, "love", 0.62, 8, (50, 50), cable=90), controls_side()
    yield box(-142, 6, 116, 112, 24, PINK.deep), box(-142, 6, 98, 94, 17, PINK.pale, 0)
    yield capsule(-142, 2, 1, GOLD, -14), pointing_hand(-108, 56, 1.3, -25), arrow(-48, 0, 0)
