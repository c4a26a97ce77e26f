"""Registers drawings under the resource paths by which the game loads them."""

from dataclasses import dataclass
from functools import partial

from . import svg as _svg

TOY_SIZE = 128
PICTURES = {}


@dataclass(frozen=True)
class Picture:
    name: str
    draw: object
    width: int
    height: int
    origin: tuple
    slices: tuple
    pivot: tuple

    def svg(self):
        return _svg.document(self.draw(), self.width, self.height, self.origin, self.slices, self.pivot)


def picture(resource, width, height, origin=None, slices=None, pivot=None, each=None):
    """Registers the decorated function, which yields or returns the picture's parts.

    The drawing's (0, 0) is the picture's centre unless `origin` says otherwise. With `each`, a
    dictionary, there is one picture a key: the key fills the "{}" of `resource` and the value is
    passed to the function.
    """
    def register(draw):
        variants = {resource.format(k): partial(draw, v) for k, v in each.items()} if each else {resource: draw}
        for path, variant in variants.items():
            if path in PICTURES:
                raise ValueError(f"{path} is drawn twice: {PICTURES[path].name} and {draw.__name__}")
            PICTURES[path] = Picture(draw.__name__, variant, width, height,
                                     origin or (width / 2, height / 2), slices, pivot)
        return draw
    return register


def toy(number):
    return picture(f"Toys/toy_{number}", TOY_SIZE, TOY_SIZE)
