#!/usr/bin/env python3
"""Draws a labelled sheet of pictures as a PNG."""

import argparse
import math
from pathlib import Path

from catalogue import load_pictures, select
from kit import INK
from raster import embed, render_png

PAPER = "#fff3e6"
MARGIN = 6
LABEL_HEIGHT = 16
SILHOUETTE = ('<filter id="silhouette"><feColorMatrix values="0 0 0 0 .05 0 0 0 0 .02 0 0 0 0 .09 0 0 0 1 0"/>'
              "</filter>")


def label(path, picture):
    stem = path.rsplit("/", 1)[-1]
    return f"{stem[4:]} {picture.name}" if stem[:4] in ("toy_", "hat_") else stem


def sheet(pictures, size, columns, silhouette, paper):
    cell_width, cell_height = size + 2 * MARGIN, size + MARGIN + LABEL_HEIGHT
    width = cell_width * min(columns, len(pictures))
    height = cell_height * math.ceil(len(pictures) / columns)
    art, labels = "", ""
    for i, (path, picture) in enumerate(pictures.items()):
        x, y = i % columns * cell_width + MARGIN, i // columns * cell_height + MARGIN
        art += embed(picture.svg(), i, x, y, size, size)
        labels += f'<text x="{x + size / 2}" y="{y + size + 12}">{label(path, picture)[:size // 6]}</text>'
    if silhouette:
        art = f'{SILHOUETTE}<g filter="url(#silhouette)">{art}</g>'
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">'
            f'<rect width="100%" height="100%" fill="{paper}"/>{art}'
            f'<g font-family="sans-serif" font-size="11" text-anchor="middle" fill="{INK}">{labels}</g></svg>')


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("selectors", nargs="+", help='a path prefix ("Hats/") or toy numbers ("1000-1024")')
    parser.add_argument("--out", type=Path, required=True)
    parser.add_argument("--size", type=int, default=128, help="pixels a picture")
    parser.add_argument("--columns", type=int, default=10)
    parser.add_argument("--paper", default=PAPER, help="background colour")
    parser.add_argument("--silhouette", action="store_true")
    args = parser.parse_args()
    pictures = select(load_pictures(), args.selectors)
    if not pictures:
        parser.error("no picture matches")
    args.out.parent.mkdir(parents=True, exist_ok=True)
    args.out.write_bytes(render_png(sheet(pictures, args.size, args.columns, args.silhouette, args.paper)))


if __name__ == "__main__":
    main()
