#!/usr/bin/env python3
"""Expands the descriptions under assets/art into OUT/<resource path>.svg."""

import argparse
from pathlib import Path

from catalogue import load_pictures


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True)
    out = parser.parse_args().out
    for path, picture in load_pictures().items():
        target = out / f"{path}.svg"
        text = picture.svg()
        if not target.exists() or target.read_text() != text:
            target.parent.mkdir(parents=True, exist_ok=True)
            target.write_text(text)


if __name__ == "__main__":
    main()
