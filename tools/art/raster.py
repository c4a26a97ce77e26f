"""Turns SVG into pixels with rsvg-convert."""

import re
import struct
import subprocess
import zlib


def render_png(svg):
    return subprocess.run(["rsvg-convert"], input=svg.encode(), stdout=subprocess.PIPE, check=True).stdout


def embed(svg, key, x, y, width, height):
    """A picture's SVG as an element of a larger one, fitted into a box, its ids made unique by `key`."""
    svg = re.sub(r'(id="|url\(#)', rf"\1p{key}", svg)
    return re.sub(r'width="\S+" height="\S+"', f'x="{x}" y="{y}" width="{width}" height="{height}"', svg, count=1)


def alpha_rows(png):
    """The alpha channel of an 8-bit PNG, a row at a time."""
    width, height, _, colour_type = struct.unpack(">IIBB", png[16:26])
    if colour_type != 6:  # An opaque picture is stored without alpha.
        return [[255] * width] * height
    data, position = b"", 8
    while position < len(png):
        length, kind = struct.unpack(">I4s", png[position:position + 8])
        if kind == b"IDAT":
            data += png[position + 8:position + 8 + length]
        position += length + 12
    data, stride = zlib.decompress(data), 1 + 4 * width
    rows = [[0] * width]
    for start in range(0, height * stride, stride):
        rows.append(_unfilter(data[start], data[start + 4:start + stride:4], rows[-1]))
    return rows[1:]


def _unfilter(method, values, above):
    row, left, corner = [], 0, 0
    for value, up in zip(values, above):
        guess = _paeth(left, up, corner) if method == 4 else (0, left, up, (left + up) // 2)[method]
        left, corner = (value + guess) & 255, up
        row.append(left)
    return row


def _paeth(left, up, corner):
    if left == up == corner:
        return left
    return min((left, up, corner), key=lambda neighbour: abs(left + up - corner - neighbour))
