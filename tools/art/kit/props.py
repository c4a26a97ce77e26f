"""Small things that many pictures wear or hold. Each takes (x, y, s, fill, rot)."""

from .palette import *
from .shapes import *


def _prop(default_fill):
    """Turns a drawing about the origin into a prop that can be placed, scaled and turned."""
    def decorate(draw):
        def place(x=0, y=0, s=1, fill=default_fill, rot=0):
            return at(x, y, draw(fill), s=s, rot=rot)
        return place
    return decorate


@_prop(GOLD)
def sparkle(fill):
    return path("M0-8Q1.5-1.5 8 0Q1.5 1.5 0 8Q-1.5 1.5-8 0Q-1.5-1.5 0-8z", fill, 2)


@_prop(RED)
def heart(fill):
    return path("M0 10C-17-1-9-15 0-6C9-15 17-1 0 10z", fill, 3)


@_prop(BLUE)
def drop(fill):
    return path("M0-10Q7-1 7 3a7 7 0 0 1-14 0Q-7-1 0-10z", fill, 3)


@_prop(GOLD)
def bolt(fill):
    return poly("4 -15 -9 3 -1 3 -4 15 9 -4 1 -4", fill, 3)


@_prop(ORANGE)
def flame(fill):
    return (path("M1-17Q12-6 11 3a11 10.5 0 0 1-22 0Q-11-3-7-8l3 4Q-3-12 1-17z", fill, 3),
            path("M0-2q9 10 0 12q-9-2 0-12z", YELLOW, 0))


@_prop(GREEN)
def leaf(fill):
    """Grows upwards from its point."""
    return path("M0 0Q-15-13 0-27Q15-13 0 0z", fill, 3), line("M0-3v-13", INK, 2, 0.4)


@_prop(PINK)
def flower(fill):
    return puff(0, 0, 8, 8, fill, 3, n=5), circle(0, 0, 3.8, GOLD, 2)


@_prop(WHITE)
def cloud(fill):
    return path("M-18 10a9 9 0 0 1-1-18a13 13 0 0 1 25-2a9 9 0 0 1 12 4a8 8 0 0 1 0 16z", fill, 3)


@_prop(VIOLET)
def note(fill):
    return merge(limb("M4 7v-18q3 5 8 6", fill, 2.5), ellipse(0, 7, 5.5, 4.5, flat(fill)), w=2.5)


@_prop(RED)
def bow(fill):
    return mirror(path("M0 0L14-9q5 9 0 18z", fill, 3)), circle(0, 0, 4.5, fill, 3)


@_prop(GOLD)
def crown(fill):
    return path("M-16 8l-3-22 11 8 8-13 8 13 11-8-3 22z", fill, 3.5), circle(0, 0, 3, "#ff5d8f", 0)


@_prop(BLACK)
def top_hat(fill):
    """Stands on its point."""
    return inside(box(0, -14, 26, 26, 4, fill, 3), box(0, -7, 30, 7, 0, RED, 0)), box(0, 0, 42, 7, 4, fill, 3)


@_prop(GOLD)
def halo(fill):
    return limb("M-16 0a16 5 0 1 0 32 0a16 5 0 1 0-32 0", fill, 3.5, 2.5)


@_prop(SNOW)
def glasses(fill):
    """Fits a face of the same position and scale."""
    return mirror(circle(13, 0, 10, fill, 0, 0.3), circle(13, 0, 10, None, 2.6)), line("M-3-1q3-3 6 0", INK, 2.6)


@_prop(COCOA)
def moustache(fill):
    return mirror(path("M0-2q6-6 12 0q4 3 8-2q-1 11-12 9q-6-1-8-4z", fill, 2.4))


@_prop(WHITE)
def wing(fill):
    """A right wing from its root; mirror it for a pair."""
    return path("M0 0Q6-22 32-24q3 10-6 14q3 9-8 11q-2 11-18 7z", fill, 3.5)


def feet(y, fill, gap=15, size=11):
    """A pair of feet; draw it before the body."""
    return mirror(ellipse(gap, y, size, size * 0.65, fill, 3.5))


def arms(x, y, fill, dx=12, dy=10):
    """A pair of arms from the shoulders at (±x, y); draw it before the body."""
    return mirror(limb(f"M{x} {y}q{num(dx * 0.8)} 0 {dx} {dy}", fill, 7))
