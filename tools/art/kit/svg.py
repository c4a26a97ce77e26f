"""Writes shapes out as an SVG document."""

from .palette import INK, Gradient
from .shapes import OUTLINE, Layer, group, num


class _Writer:
    def __init__(self):
        self.definitions = {}

    def parts(self, parts):
        return "\n".join(self.layer(p) if isinstance(p, Layer) else self.shape(p) for p in parts)

    def paint(self, colour):
        if not isinstance(colour, Gradient):
            return colour or "none"
        name = f"g{colour.light[1:]}{colour.dark[1:]}"
        self.definitions[name] = (
            f'<linearGradient id="{name}" x2="0" y2="1"><stop stop-color="{colour.light}"/>'
            f'<stop offset="1" stop-color="{colour.dark}"/></linearGradient>')
        return f"url(#{name})"

    def shape(self, shape):
        text = f'<{shape.geometry} fill="{self.paint(shape.fill)}"'
        if shape.stroke != INK:
            text += f' stroke="{self.paint(shape.stroke)}"'
        if shape.width != OUTLINE:
            text += f' stroke-width="{num(shape.width)}"'
        if shape.opacity != 1:
            text += f' opacity="{num(shape.opacity)}"'
        if shape.transform:
            text += f' transform="{shape.transform.strip()}"'
        return text + "/>"

    def layer(self, layer):
        attributes = f' opacity="{num(layer.opacity)}"' if layer.opacity != 1 else ""
        if layer.window:
            window = self.parts(_shapes_of(layer.window))
            name = f"c{len(self.definitions)}"
            self.definitions[name] = f'<clipPath id="{name}">{window}</clipPath>'
            attributes += f' clip-path="url(#{name})"'
        return f"<g{attributes}>{self.parts(layer.parts)}</g>"


def _shapes_of(parts):
    return group(_shapes_of(p.window or p.parts) if isinstance(p, Layer) else p for p in parts)


def document(parts, width, height, origin, slices=None, pivot=None):
    """`origin` is where the drawing's (0, 0) lies, from the picture's top left."""
    writer = _Writer()
    body = writer.parts(group(parts))
    data = "".join(f' data-{name}="{" ".join(map(num, values))}"'
                   for name, values in (("slice", slices), ("pivot", pivot)) if values)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}"{data}>\n<defs>{"".join(writer.definitions.values())}</defs>\n'
            f'<g transform="translate({num(origin[0])} {num(origin[1])})" stroke="{INK}" stroke-width="{OUTLINE}" '
            f'stroke-linejoin="round" stroke-linecap="round">\n{body}\n</g></svg>\n')
