"""Registers a hat's pictures: as worn in the machine, its moving parts, and its portraits."""

from dataclasses import dataclass

from heroine.figure import EXPRESSIONS, body, head_picture, tumblett
from kit import *

PART_SIZE = 128


@dataclass(frozen=True)
class Moving:
    """A part that the game animates. It is drawn about its pivot, which rests at (x, y) on the hat."""

    name: str
    x: float
    y: float
    parts: tuple
    behind: bool = False


def hat(number, *moving):
    def register(draw):
        def complete():
            back, front = ([at(m.x, m.y, m.parts) for m in moving if m.behind == side] for side in (True, False))
            return back, draw(), front

        def portrait():
            return body(), EXPRESSIONS["idle"], complete()

        portrait.__name__ = draw.__name__
        head_picture(f"Hats/hat_{number:03}")(draw)
        head_picture(f"Hats/Shelf/hat_{number:03}")(portrait)
        picture(f"Hats/Worn/hat_{number:03}", 180, 240,
                origin=(90, 130))(lambda: tumblett(hat=complete(), spread=(8, 8)))
        if moving:
            picture(f"Hats/Parts/{number:03}_{{}}", PART_SIZE, PART_SIZE, each={m.name: m.parts for m in moving})(group)
        return draw
    return register
