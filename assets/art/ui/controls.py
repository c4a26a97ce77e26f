"""Buttons, bars, switches and markers."""

from kit import *
from motifs.scenery import pointing_hand

BUTTON_COLOURS = {"pink": PINK, "red": RED, "orange": ORANGE, "gold": GOLD, "green": GREEN, "mint": MINT,
                  "blue": BLUE, "violet": VIOLET, "grey": GREY, "cream": CREAM}
ALERT = "#ff4d6d"


@picture("Ui/button_{}", 120, 64, slices=(22, 19, 22, 25), each=BUTTON_COLOURS)
def button(colour):
    # Squeezed to 44, only the borders are left, so the gradient is drawn to match where they meet.
    face_colour = Gradient(mix(colour.light, colour.dark, 0.15), mix(colour.light, colour.dark, 0.85))
    yield box(0, 4, 116, 52, 19, colour.deep), box(0, -4, 116, 52, 19, face_colour)
    yield box(0, -22.5, 92, 5, 2.5, SNOW, 0, 0.5)


@picture("Ui/round_{}", 64, 64, each=BUTTON_COLOURS)
def round_button(colour):
    return ellipse(0, 3.5, 29, 26.5, colour.deep), ellipse(0, -3.5, 29, 26.5, colour), shine(-12, -19, 7, -28)


@picture("Ui/badge", 28, 28, slices=(13, 13, 13, 13))
def badge():
    return box(0, 0, 25, 25, 11.5, ALERT, 3)


@picture("Ui/starburst", 80, 80)
def starburst():
    return star(0, 0, 37, RED, 3.5, n=12, inner=0.82)


@picture("Ui/bar_track", 96, 28, slices=(14, 13, 14, 13))
def bar_track():
    return box(0, 0, 93, 25, 12.5, WALL.light, 3)


def _bar(colour):
    return box(0, 0, 88, 20, 10, colour, 0), box(0, -5, 74, 4, 2, SNOW, 0, 0.5)


@picture("Ui/bar_fill{}", 88, 20, slices=(10, 0, 10, 0), each={"": GREEN, "_gold": GOLD, "_pink": PINK})
def bar_fill(colour):
    return _bar(colour)


@picture("Ui/switch_{}", 80, 44, each={"on": GREEN, "off": GREY})
def switch(colour):
    return inside(box(0, 0, 76, 38, 19, colour.dark), box(0, 5, 76, 38, 19, colour.mid, 0))


@picture("Ui/knob", 44, 44)
def knob():
    return circle(0, 0, 19, CREAM), shine(-6, -9, 6)


@picture("Ui/checkbox", 44, 44)
def checkbox():
    return inside(box(0, 0, 38, 38, 11, LILAC.light), box(0, 5, 38, 38, 11, SNOW, 0))


@picture("Ui/dot", 20, 20)
def dot():
    return circle(0, 0, 8, SNOW, 3)


@picture("Ui/spinner", 64, 64)
def spinner():
    return [circle(*polar(22, i * 45), 3.5 + i * 0.5, RAINBOW[i % 6], 2.5) for i in range(8)]


@picture("Ui/finger", 96, 96, pivot=(39, 6))
def finger():
    return pointing_hand(s=1.5)


@picture("Ui/pointer", 64, 72)
def pointer():
    return path("M-13-32h26v28h15l-28 36-28-36h15z", GOLD), box(-5, -16, 5, 20, 2.5, SNOW, 0, 0.7)


@picture("Ui/sign", 240, 120, slices=(40, 40, 40, 30))
def paper_sign():
    yield box(0, 4, 232, 106, 12, CREAM), mirror(box(96, -46, 34, 15, 2, PINK, 2.5, rot=20))
