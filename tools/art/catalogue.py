"""Finds the picture descriptions under assets/art."""

import importlib
import re
import sys
from pathlib import Path

from kit import PICTURES

ART_DIRECTORY = Path(__file__).resolve().parents[2] / "assets" / "art"


def load_pictures():
    """Every picture, by resource path."""
    sys.path.insert(0, str(ART_DIRECTORY))
    for source in sorted(ART_DIRECTORY.rglob("*.py")):
        importlib.import_module(".".join(source.relative_to(ART_DIRECTORY).with_suffix("").parts))
    return dict(sorted(PICTURES.items()))


def select(pictures, selectors):
    """The pictures that match a path prefix ("Hats/"), a toy number or a range of them ("1000-1024")."""
    return {path: picture for path, picture in pictures.items()
            if any(_matches(path, selector) for selector in selectors)}


def _matches(path, selector):
    numbers = re.fullmatch(r"(\d+)(?:-(\d+))?", selector)
    if not numbers:
        return path.startswith(selector)
    toy = re.fullmatch(r"Toys/toy_(\d+)", path)
    return toy and int(numbers[1]) <= int(toy[1]) <= int(numbers[2] or numbers[1])
