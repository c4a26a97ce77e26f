"""Shapes and the ways to combine them.

Wherever a function takes `*parts`, it takes shapes and any nesting of tuples, lists and generators of
them, drawn back to front. `w` is the outline's width (0 for none) and `o` the opacity.
"""

import math
from dataclasses import dataclass, replace

from .palette import INK, SNOW, flat

OUTLINE = 4


@dataclass(frozen=True)
class Shape:
    geometry: str
    fill: object = None
    width: float = OUTLINE
    opacity: float = 1
    stroke: str = INK
    transform: str = ""


@dataclass(frozen=True)
class Layer:
    """Parts that fade as one, or show only within the `window` shapes."""

    parts: tuple
    window: tuple = ()
    opacity: float = 1


def group(*parts):
    """The parts as one flat tuple, which can be drawn more than once."""
    found = []
    for part in parts:
        if isinstance(part, (Shape, Layer)):
            found.append(part)
        elif isinstance(part, str):
            raise TypeError(f"expected a shape, got the text {part!r}")
        elif part:
            found.extend(group(*part))
    return tuple(found)


def restyle(change, *parts):
    """The parts with `change` applied to every shape, however deep."""
    return tuple(
        change(part) if isinstance(part, Shape)
        else Layer(restyle(change, part.parts), restyle(change, part.window), part.opacity)
        for part in group(parts))


def num(value):
    return f"{round(value, 3) + 0:g}"


def polar(radius, degrees, x=0, y=0):
    """The point at a distance from (x, y), clockwise from straight up."""
    angle = math.radians(degrees)
    return x + radius * math.sin(angle), y - radius * math.cos(angle)


def path(d, fill=None, w=OUTLINE, o=1):
    return Shape(f'path d="{d}"', fill, w, o)


def ellipse(x, y, rx, ry, fill=None, w=OUTLINE, o=1, rot=0):
    geometry = f'ellipse cx="{num(x)}" cy="{num(y)}" rx="{num(rx)}" ry="{num(ry)}"'
    return Shape(geometry, fill, w, o, transform=_turn(rot, x, y))


def circle(x, y, r, fill=None, w=OUTLINE, o=1):
    return ellipse(x, y, r, r, fill, w, o)


def box(x, y, width, height, r, fill=None, w=OUTLINE, o=1, rot=0):
    """A rounded rectangle by its centre."""
    geometry = (f'rect x="{num(x - width / 2)}" y="{num(y - height / 2)}" width="{num(width)}" '
                f'height="{num(height)}" rx="{num(min(r, width / 2, height / 2))}"')
    return Shape(geometry, fill, w, o, transform=_turn(rot, x, y))


def rect(left, top, width, height, r, fill=None, w=OUTLINE, o=1):
    """A rounded rectangle by its top left corner."""
    return box(left + width / 2, top + height / 2, width, height, r, fill, w, o)


def poly(points, fill=None, w=OUTLINE, o=1):
    """A polygon through "x y x y ..." or a list of pairs."""
    return path("M" + " ".join(map(_point, _pairs(points))) + "z", fill, w, o)


def blob(points, fill=None, w=OUTLINE, o=1):
    """A smooth closed curve through the points."""
    p = _pairs(points)
    d = "M" + _point(p[0])
    for i, start in enumerate(p):
        before, end, after = p[i - 1], p[(i + 1) % len(p)], p[(i + 2) % len(p)]
        leave = [start[k] + (end[k] - before[k]) / 5.5 for k in (0, 1)]
        arrive = [end[k] - (after[k] - start[k]) / 5.5 for k in (0, 1)]
        d += f"C{_point(leave)} {_point(arrive)} {_point(end)}"
    return path(d + "z", fill, w, o)


def sym(half, fill=None, w=OUTLINE, o=1):
    """A symmetric shape from its right half: a path that starts and ends on x = 0."""
    # The fill's hairline stroke closes the antialiasing seam between the two halves.
    seam = Shape(f'path d="{half}z"', fill, 0.6 if fill else 0, stroke=fill)
    return fade(o, mirror(seam), mirror(path(half, None, w)) if w else ())


def star(x, y, r, fill=None, w=3, o=1, n=5, inner=0.52, rot=0):
    corners = [polar(r * inner if i % 2 else r, rot + i * 180 / n, x, y) for i in range(2 * n)]
    return poly(corners, fill, w, o)


def puff(x, y, rx, ry, fill=None, w=OUTLINE, o=1, n=9):
    """A scalloped ellipse: wool, a cloud, a treetop, a mane."""
    p = [(x + rx * a, y + ry * b) for a, b in (polar(1, (i + 0.5) * 360 / n) for i in range(n))]
    d = "M" + _point(p[-1])
    for i, end in enumerate(p):
        r = num(math.dist(p[i - 1], end) * 0.56)
        d += f"A{r} {r} 0 0 1 {_point(end)}"
    return path(d + "z", fill, w, o)


def line(d, colour=INK, w=3, o=1):
    return Shape(f'path d="{d}"', None, w, o, flat(colour))


def limb(d, colour, thickness=8, w=3.5):
    """A thick outlined line: an arm, a tail, a handle, a stalk."""
    return line(d, INK, thickness + 2 * w), line(d, colour, thickness)


def dots(points, r, fill=INK, w=0, o=1):
    return tuple(circle(x, y, r, fill, w, o) for x, y in _pairs(points))


def shine(x, y, size=9, rot=-35):
    return ellipse(x, y, size, size / 2, SNOW, 0, 0.75, rot)


def at(x, y, *parts, s=1, rot=0):
    """Scales and turns parts about the origin, then moves them to (x, y)."""
    scale = f" scale({num(s)})" if s != 1 else ""
    return _transformed(f"translate({num(x)} {num(y)}){_turn(rot, 0, 0)}{scale}", parts)


def turn(degrees, *parts, x=0, y=0):
    return _transformed(_turn(degrees, x, y), parts)


def stretch(sx, sy, *parts):
    return _transformed(f"scale({num(sx)} {num(sy)})", parts)


def flip(*parts):
    return stretch(-1, 1, parts)


def mirror(*parts):
    """The parts and their reflection in x = 0."""
    parts = group(parts)
    return parts + flip(parts)


def around(n, *parts, x=0, y=0):
    """`n` copies of parts drawn about the origin, turned evenly and moved to (x, y)."""
    parts = group(parts)
    return group(at(x, y, parts, rot=i * 360 / n) for i in range(n))


def fade(opacity, *parts):
    return group(parts) if opacity == 1 else (Layer(group(parts), opacity=opacity),)


def clip(window, *parts):
    """The parts, visible only inside `window`, which is not drawn."""
    return Layer(group(parts), group(window))


def inside(body, *parts):
    """Draws `body` with the parts (stripes, a belly, a liquid) painted on it under its outline."""
    body = group(body)
    outline = [replace(s, fill=None) for s in body if isinstance(s, Shape) and s.stroke == INK]
    return body, clip(body, parts), outline


def merge(*parts, w=OUTLINE):
    """Several shapes and limbs under one outline, with no lines between them."""
    parts = group(parts)
    rim = [_rim(s, w) for s in parts if isinstance(s, Shape) and (s.fill or s.stroke != INK)]
    return rim, restyle(lambda s: replace(s, width=0) if s.stroke == INK else s, parts)


def tint(colour, *parts):
    """The parts as a silhouette in one colour."""
    return restyle(lambda s: replace(s, fill=s.fill and flat(colour), stroke=flat(colour)), parts)


def _rim(shape, w):
    own_stroke = 0 if shape.stroke == INK else shape.width
    return replace(shape, fill=shape.fill and INK, stroke=INK, width=own_stroke + 2 * w)


def _transformed(transform, parts):
    return restyle(lambda s: replace(s, transform=f"{transform} {s.transform}".strip()), parts)


def _turn(degrees, x, y):
    return f" rotate({num(degrees)} {num(x)} {num(y)})" if degrees else ""


def _point(point):
    return f"{num(point[0])} {num(point[1])}"


def _pairs(points):
    if not isinstance(points, str):
        return list(points)
    numbers = [float(word) for word in points.replace(",", " ").split()]
    return list(zip(numbers[::2], numbers[1::2]))
