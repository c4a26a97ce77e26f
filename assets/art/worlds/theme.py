"""Registers the pictures that every world has, from what is particular to one."""

from dataclasses import dataclass

from kit import *

RARITIES = ("common", "rare", "epic", "legendary")
EGG_SIZE = 78
GLASS_WIDTH, GLASS_HEIGHT = 468, 500
PAGE_WIDTH, PAGE_HEIGHT = 540, 1260
LOCKED = "#a596cc"
CRACK = "M-40 0l10-4 10 7 10-7 10 7 10-7 10 7 10-7 10 4"
SEAM = "M-40 0h80"


def egg_pictures(resource, parts, split=CRACK):
    """An egg, and the halves it opens into."""
    parts = group(parts)
    edge = clip(parts, line(split, INK, 5))
    halves = {"": parts, "_top": clip(path(split + "V-40H-40z"), parts, edge),
              "_bottom": clip(path(split + "V40H-40z"), parts, edge)}
    picture(resource + "{}", EGG_SIZE, EGG_SIZE, each=halves)(group)


@dataclass(frozen=True)
class World:
    number: int
    shell: Gradient
    accent: Gradient
    deck: Gradient
    button: Gradient

    def resource(self, name):
        return f"Machine_{self.number:04}/{name}"

    def eggs(self, *designs, split=CRACK):
        for rarity, design in zip(RARITIES, designs, strict=True):
            egg_pictures(self.resource(f"egg_{rarity}"), design, split)

    def backdrop(self, draw):
        """Between y = 150 and 200 the picture stretches, so only upright lines may cross there."""
        return picture(self.resource("backdrop"), GLASS_WIDTH, GLASS_HEIGHT, origin=(0, 0),
                       slices=(0, 150, 0, 300))(draw)

    def page(self, draw):
        return picture(self.resource("page"), PAGE_WIDTH, PAGE_HEIGHT, origin=(0, 0))(draw)

    def island(self, draw):
        variants = {"": draw, "_locked": lambda: restyle(_dimmed, draw())}
        picture(self.resource("island{}"), 440, 440, origin=(220, 280), each=variants)(lambda variant: variant())
        return draw

    def cabinet(self, *, bulb, pillar, ornament, emblem):
        """`pillar` decorates the left post and stretches with it; `ornament` flanks the marquee."""
        def register(name, width, height, parts, **options):
            drawn = group(parts)
            picture(self.resource(name), width, height, **options)(lambda: drawn)

        register("frame", 540, 882, self._frame(pillar), origin=(270, -78), slices=(70, 122, 70, 332))
        register("marquee", 320, 80, self._marquee(ornament))
        register("deck", 540, 120, self._deck(emblem))
        register("bulb", 24, 24, bulb)
        register("slot", 140, 132, self._slot())
        register("stick", 60, 92, self._stick(emblem), origin=(30, 84), pivot=(30, 84))
        register("stick_base", 104, 46, (ellipse(0, 0, 48, 19, self.accent.deep), ellipse(0, -1, 16, 7, INK, 0)))
        register("grab", 120, 92, self._grab(-6))
        register("grab_pressed", 120, 92, self._grab(3))
        register("sticker", 72, 72,
                 (star(0, 0, 33, self.accent, 3, n=12, inner=0.85), circle(0, 0, 21, CREAM, 2.5),
                  at(0, 0, emblem, s=1.2)))

    def _frame(self, pillar):
        window = "M-208 160a26 26 0 0 0-26 26V634a26 26 0 0 0 26 26H208a26 26 0 0 0 26-26V186a26 26 0 0 0-26-26z"
        outside = "M-260 980V121a40 40 0 0 1 40-40H220a40 40 0 0 1 40 40V980z"
        yield path(outside + window, self.shell, 5), mirror(at(-247, 0, pillar))
        yield line("M-250 124q0-30 28-34", SNOW, 4, 0.5), rect(-257, 786, 514, 12, 0, INK, 0, 0.15)

    def _marquee(self, ornament):
        yield box(0, 4, 300, 62, 22, self.accent.deep), box(0, -4, 300, 62, 22, self.accent)
        yield box(0, -26, 264, 6, 3, SNOW, 0, 0.5)
        yield mirror(at(143, -2, ornament))

    def _deck(self, emblem):
        yield inside(path("M-246-55h492l14 110h-520z", self.deck, 5), box(0, 52, 540, 14, 0, INK, 0, 0.12))
        yield fade(0.22, at(-34, 0, emblem, s=1.5))

    def _slot(self):
        yield box(0, 0, 136, 128, 26, self.shell.deep)
        yield inside(box(0, 0, 116, 108, 19, self.shell.pale, 0), ellipse(0, 52, 70, 30, self.shell.light, 0, 0.6))
        yield ellipse(0, 28, 30, 7, INK, 0, 0.14)

    def _stick(self, emblem):
        return (limb("M0 0v-42", STEEL, 7, 4), circle(0, -56, 25, self.accent),
                fade(0.6, tint(SNOW, at(2, -52, emblem, s=0.8))), shine(-9, -68, 7))

    def _grab(self, top):
        return (ellipse(0, 7, 56, 36, self.button.deep), ellipse(0, top, 54, 34, self.button),
                shine(-24, top - 19, rot=-15))


def _dimmed(shape):
    """Keeps a shape's lightness but drains its colour to dusk."""
    def dim(colour):
        if colour in (None, INK):
            return colour
        colour = flat(colour)
        return mix(WALL.dark, LOCKED, sum(int(colour[i:i + 2], 16) for i in (1, 3, 5)) / 765)
    return replace(shape, fill=dim(shape.fill), stroke=dim(shape.stroke))


def floating_ground(top, rock, *strata):
    """An island's base; things stand on it around y = 0."""
    yield inside(path("M-196 4Q-186 70-132 84Q-104 128-56 122Q-20 164 24 140Q70 146 96 104Q180 92 196 4z", rock, 5),
                 strata)
    yield path("M-200 0C-200-76 200-76 200 0q2 28-24 26q-10 28-42 16q-20 28-56 12q-30 26-62 6q-34 22-64-2q-36 14-56-12q-34 6-44-18q-54 8-52-28z", top, 5)
    yield ellipse(0, -6, 168, 38, SNOW, 0, 0.22)


def small_machine(world, x, y, s, eggs):
    """The world's cabinet as a landmark, standing on (x, y)."""
    prizes = [at(px, py, egg, s=0.4, rot=px)
              for (px, py), egg in zip(((-28, -76), (0, -75), (28, -76), (-13, -99)), eggs)]
    claw = (line("M14-170v22", INK, 4), mirror_at(14, limb("M6-134q12 8 4 20", STEEL, 3, 2)),
            box(14, -141, 26, 21, 10, MINT, 3), dots("9 -141 19 -141", 2))
    return at(x, y, box(0, -92, 116, 184, 18, world.shell), inside(box(0, -112, 92, 102, 10, SKY), prizes, claw),
              box(0, -182, 96, 30, 12, world.accent), [star(sx, -182, 8, YELLOW, 2) for sx in (-24, 0, 24)],
              poly("-58 -54 58 -54 65 -32 -65 -32", world.deck), limb("M-24-42v-12", STEEL, 3, 2.5),
              circle(-24, -58, 7, world.accent, 3),
              ellipse(26, -44, 13, 7, world.button, 3), box(0, -15, 40, 18, 6, world.shell.deep, 3), s=s)


def mirror_at(x, *parts):
    return at(x, 0, mirror(parts))
