#!/usr/bin/env python3
"""Reports blank pictures, toys cut off by their canvas, and toys alike in silhouette."""

import argparse
import itertools
import sys

from catalogue import load_pictures, select
from raster import alpha_rows, embed, render_png

SIZE = 64
MAX_OVERLAP = 0.94  # Shared area over joint area; above this two toys read as the same shape.
SOLID = 128
CUT_OFF = 200
MAX_PIXELS_ON_EDGE = 2
BATCH = 100


def thumbnails(pictures):
    """Each picture's alpha at SIZE x SIZE. They are rendered in strips, as one process each is slow."""
    paths, found = list(pictures), {}
    for start in range(0, len(paths), BATCH):
        batch = paths[start:start + BATCH]
        art = "".join(embed(pictures[path].svg(), i, 0, i * SIZE, SIZE, SIZE) for i, path in enumerate(batch))
        strip = f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE * len(batch)}">{art}</svg>'
        rows = alpha_rows(render_png(strip))
        found.update({path: rows[i * SIZE:(i + 1) * SIZE] for i, path in enumerate(batch)})
    return found


def silhouette(rows):
    return int("".join("1" if alpha >= SOLID else "0" for row in rows for alpha in row), 2)


def is_cut_off(rows):
    edge = rows[0] + rows[-1] + [row[0] for row in rows] + [row[-1] for row in rows]
    return sum(alpha >= CUT_OFF for alpha in edge) > MAX_PIXELS_ON_EDGE


def faults(pictures, chosen):
    """Faults of the chosen pictures; their silhouettes are compared with those of all toys."""
    toys = select(pictures, ["Toys/"])
    alphas = thumbnails(toys | chosen)
    for path in chosen:
        if not any(map(any, alphas[path])):
            yield f"{path} is blank"
        elif path in toys and is_cut_off(alphas[path]):
            yield f"{path} ({toys[path].name}) is cut off by its canvas"
    shapes = {path: silhouette(alphas[path]) for path in toys}
    for a, b in itertools.combinations(toys, 2):
        if a in chosen or b in chosen:
            overlap = (shapes[a] & shapes[b]).bit_count() / max(1, (shapes[a] | shapes[b]).bit_count())
            if overlap > MAX_OVERLAP:
                yield f"{a} ({toys[a].name}) and {b} ({toys[b].name}) share {overlap:.0%} of their silhouette"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("selectors", nargs="*", default=[""], help="path prefixes or toy numbers; default: all")
    selectors = parser.parse_args().selectors
    pictures = load_pictures()
    chosen = select(pictures, selectors)
    found = list(faults(pictures, chosen))
    print(*found, f"{len(chosen)} pictures, {len(found)} faults", sep="\n")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
