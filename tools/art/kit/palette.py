"""The game's colours. A fill is a gradient from here, a flat "#rrggbb", or None."""

from dataclasses import dataclass

INK = "#3b2352"
SNOW = "#ffffff"
BLUSH = "#ff7fa5"
TONGUE = "#ff6b8b"


def mix(first, second, share=0.5):
    """The flat colour that lies `share` of the way from one flat colour to another."""
    channels = ((int(first[i:i + 2], 16), int(second[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in channels)


@dataclass(frozen=True)
class Gradient:
    """Runs from `light` at a shape's top to `dark` at its bottom."""

    light: str
    dark: str

    @property
    def mid(self):
        return mix(self.light, self.dark)

    @property
    def deep(self):
        """For undersides, creases and far limbs."""
        return mix(self.dark, INK, 0.3)

    @property
    def pale(self):
        """For bellies and spots."""
        return mix(self.light, SNOW, 0.55)


def flat(colour):
    return colour.mid if isinstance(colour, Gradient) else colour


PINK = Gradient("#ffa6cb", "#f76aa8")
RED = Gradient("#ff8a8a", "#f0436a")
ORANGE = Gradient("#ffbe7a", "#f58442")
GOLD = Gradient("#ffe680", "#ffb32e")
GREEN = Gradient("#9cec8a", "#4cc46e")
MINT = Gradient("#9ff5df", "#3fcfc0")
BLUE = Gradient("#a5e0ff", "#55a8f5")
VIOLET = Gradient("#bd9bff", "#8355e0")
CREAM = Gradient("#fffdf7", "#ffe9d6")
STEEL = Gradient("#f4f6ff", "#aab2d5")
SKY = Gradient("#9fdcff", "#ffe0f0")
WALL = Gradient("#4b2d7a", "#2a1740")
WHITE = Gradient("#ffffff", "#e6e4f7")
GREY = Gradient("#cfcbe0", "#948fb3")
SLATE = Gradient("#8d8bb0", "#5d5a85")
BLACK = Gradient("#6a5a88", "#453863")
SAND = Gradient("#ffefc4", "#f0cd8c")
TAN = Gradient("#f5cf9a", "#d99f62")
BROWN = Gradient("#cf9565", "#9c6040")
COCOA = Gradient("#9a6650", "#683f3a")
PEACH = Gradient("#ffe2cc", "#ffb99a")
ROSE = Gradient("#ffe0ec", "#ffb3d1")
WINE = Gradient("#d9587e", "#9c2d5c")
YELLOW = Gradient("#fff7ad", "#ffdf4f")
LIME = Gradient("#dff88f", "#a3d94c")
FOREST = Gradient("#5cbf7d", "#2b8563")
TEAL = Gradient("#55c6cc", "#2a8ba3")
ICE = Gradient("#f0fcff", "#b9e6fb")
NAVY = Gradient("#6585e0", "#3d4aa3")
LILAC = Gradient("#eadcff", "#c3a9f7")
COPPER = Gradient("#f3a877", "#c2633f")
RAINBOW = (RED, ORANGE, GOLD, GREEN, BLUE, VIOLET)
