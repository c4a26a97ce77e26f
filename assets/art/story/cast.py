"""Toys that play a part in the comic and the puzzles. Each is about 100 high, centred on (x, y)."""

from kit import *


def _actor(default_fill):
    def decorate(draw):
        def place(x, y, mood="happy", s=1, rot=0, fill=default_fill):
            return at(x, y, draw(mood, fill), s=s, rot=rot)
        return place
    return decorate


def _plush_body(fill):
    return (arms(18, 14, fill, 16, -10), ellipse(0, 24, 23, 22, fill), ellipse(0, 28, 12, 12, CREAM, 0),
            feet(44, fill, 17, 10))


@_actor(TAN)
def teddy(mood, fill):
    return (_plush_body(fill), mirror(circle(23, -38, 11, fill), circle(23, -38, 5, ROSE, 0)),
            ellipse(0, -16, 33, 28, fill), face(0, -16, mood, 0.9))


@_actor(WHITE)
def bunny(mood, fill):
    yield _plush_body(fill), mirror(ellipse(14, -54, 9, 23, fill, rot=10), ellipse(14, -54, 3.5, 14, PINK, 0, rot=10))
    yield ellipse(0, -14, 31, 26, fill), face(0, -14, mood, 0.9)


@_actor(YELLOW)
def chick(mood, fill):
    yield feet(34, ORANGE, 12, 8), mirror(ellipse(34, 2, 13, 8, fill, rot=-35)), line("M0-32l-5-10M2-32l6-11")
    yield circle(0, 0, 33, fill), face(0, -5, mood, 0.9, "beak")
