"""The packs that the store sells, from the smallest up."""

from kit import *
from motifs.treasure import capsule, chest, coin, gem, gift, heap


def sack(piece, cloth):
    yield at(0, -4, heap(piece, (2, 1), -26, 0.6)), sym("M0-16h22Q72 56 0 56", cloth)
    yield path("M-36-32q36 14 72 0l-13 18h-46z", cloth)
    yield box(0, -12, 54, 9, 4.5, GOLD, 3), piece(0, 24, 0.7), shine(-28, 12, 7, -60)


def bucket(piece, metal):
    yield heap(piece, (3, 2, 1), -8, 0.66)
    yield inside(path("M-48 0h96l-10 52q-1 5-8 5h-60q-7 0-8-5z", metal), box(0, 44, 100, 6, 0, metal.deep, 0))
    yield box(0, 2, 108, 14, 7, metal), star(0, 27, 13, YELLOW)


def wagon(piece, paint):
    yield heap(piece, (5, 4, 3, 2), 0, 0.55), path("M-64 4h128l-10 38h-108z", paint), box(0, 6, 138, 12, 6, GOLD)
    yield crown(0, 29, 0.6)
    yield mirror(circle(38, 46, 13, VIOLET), circle(38, 46, 4, GOLD, 2)), sparkle(-56, -40, 1.3)
    yield sparkle(58, -32, 1, SNOW)


def packs(piece, holder, wood):
    return {
        1: (piece(-20, 8, 1, -15), piece(20, -4, 1.1, 12)),
        2: group(heap(piece, (3, 2, 1), 30, 0.9)),
        3: group(sack(piece, holder)),
        4: group(bucket(piece, BLUE)),
        5: chest(0, 10, 0.78, wood, contents=group(heap(piece, (4, 3, 2), -8))),
        6: group(wagon(piece, RED)),
    }


@picture("Store/coins_{}", 144, 144, each=packs(coin, TAN, BROWN))
def coin_pack(parts):
    return parts


@picture("Store/gems_{}", 144, 144, each=packs(gem, PINK, VIOLET))
def gem_pack(parts):
    return parts


@picture("Store/starter_pack", 240, 180)
def starter_pack():
    yield capsule(-62, -14, 0.85, GOLD, -25), top_hat(68, 4, 1.5, VIOLET, 24), gift(0, 12, 2.1)
    yield at(-70, 0, heap(coin, (2, 1), 62, 0.8)), at(70, 0, heap(gem, (2, 1), 62, 0.8)), sparkle(-92, -60, 1.6)
    yield sparkle(60, -68, 1.3, SNOW)


@picture("Store/awning", 480, 64, origin=(0, 0))
def awning():
    return [path(f"M{2 + i * 47.6:g} 2h47.6v36a23.8 22 0 0 1-47.6 0z", CREAM if i % 2 else RED) for i in range(10)]


@picture("Store/shelf", 160, 32, slices=(44, 0, 44, 0))
def shelf():
    return (mirror(path("M48 0h16v5q0 9-8 9t-8-9z", COCOA, 3)), box(0, -6, 155, 16, 7, TAN),
            box(0, -9, 136, 3, 1.5, SNOW, 0, 0.5))
