"""Particles. The white ones are there to be tinted."""

from kit import *
from motifs.scenery import soft_light


@picture("Particles/{}", 32, 32, each={
    "confetti": box(0, 0, 22, 12, 3, SNOW, 0),
    "streamer": line("M-12 8q2-14 8-8t8-2t8-6", SNOW, 5),
    "sparkle": tint(SNOW, sparkle(s=1.7)),
    "star": star(0, 1, 15, SNOW, 0),
    "dot": soft_light(0, 0, 16, strength=0.4, steps=8),
    "ring": line("M-14 0a14 14 0 1 0 0-.1", SNOW, 2.5),
    "puff": puff(0, 0, 12, 11, SNOW, 0, n=7),
    "heart": heart(0, 0, 1.25, PINK),
    "note": note(-3, 0, 1.05),
    "gold_star": star(0, 1, 14, GOLD, 2.5),
    "candy": turn(-30, bow(0, 0, 0.8, GOLD), circle(0, 0, 7.5, PINK, 2.5)),
})
def particle(parts):
    return parts
