"""Pieces of backgrounds."""

import random

from kit import *


def scatter(count, left, top, right, bottom, seed=1):
    """Evenly strewn (x, y, size) with sizes from 0.6 to 1.2, the same on every build."""
    dice, placed = random.Random(seed), []
    for _ in range(count):
        tries = [(round(dice.uniform(left, right)), round(dice.uniform(top, bottom))) for _ in range(8)]
        placed.append(max(tries, key=lambda p: min((math.dist(p, q) for q in placed), default=0)))
        yield *placed[-1], round(dice.uniform(0.6, 1.2), 2)


def soft_cloud(x, y, s=1, o=0.75, fill=SNOW):
    return at(x, y, path("M-50 14a18 18 0 0 1 8-34a28 28 0 0 1 52-8a22 22 0 0 1 32 14a14 14 0 0 1 0 28z", fill, 0, o),
              s=s)


def starfield(count, left, top, right, bottom, fill=SNOW, o=1, seed=1):
    return [star(x, y, 7 * size, fill, 0, o, rot=x) for x, y, size in scatter(count, left, top, right, bottom, seed)]


def sunburst(x, y, radius, fill=SNOW, o=0.3, n=12):
    return around(n, poly([(0, 0), polar(radius, -90 / n), polar(radius, 90 / n)], fill, 0, o), x=x, y=y)


def soft_light(x, y, radius, fill=SNOW, strength=0.06, steps=24):
    """A glow from stacked discs, since filters are too slow to rasterise."""
    return [circle(x, y, radius * (i + 1) / steps, fill, 0, strength * (1 - 0.8 * i / steps)) for i in range(steps)]


def confetti(count, left, top, right, bottom, seed=1):
    return [box(x, y, 12 * size, 6 * size, 2, RAINBOW[i % 6].mid, 0, rot=x * 7 % 180)
            for i, (x, y, size) in enumerate(scatter(count, left, top, right, bottom, seed))]


def bunting(left, right, y, count, sag=26, w=0):
    yield line(f"M{left} {y}Q{(left + right) / 2} {y + 2 * sag} {right} {y}", INK if w else SNOW, 2.5)
    for i in range(count):
        t = (i + 0.5) / count
        yield at(left + (right - left) * t, y + 4 * sag * t * (1 - t),
                 poly("-14 0 14 0 0 28", RAINBOW[i % 6], w), rot=(0.5 - t) * 24)


def tree(x, y, s=1, fill=GREEN, w=4):
    return at(x, y, path("M-9 0l3-50h12l3 50z", BROWN, w), puff(0, -70, 34, 30, fill, w, n=8), s=s)


def lollipop(x, y, s=1, fill=PINK, w=4, rot=0):
    swirl = line("M0-70a5 5 0 0 1 8 4a11 11 0 0 1-21-3a16 16 0 0 1 31-5", SNOW, 5, 0.85)
    return at(x, y, box(0, -25, 8, 50, 3, CREAM, w * 0.75), circle(0, -70, 27, fill, w), swirl, s=s, rot=rot)


def pointing_hand(x=0, y=0, s=1, rot=0):
    """Its fingertip is at (-6, -28)."""
    return at(x, y, merge(limb("M-6-21v26M-8 14l-11-11M4-4v8M12-2v8M19 2v8", SNOW, 9), box(5, 11, 34, 22, 11, SNOW),
                          w=3),
              line("M-1-5v7M8-3v6M16 0v5", INK, 2), box(5, 24, 28, 9, 4, PINK, 3), s=s, rot=rot)
