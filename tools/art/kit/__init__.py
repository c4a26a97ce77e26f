"""The drawing kit that every picture of the game shares. See docs/art.md."""

from .faces import *
from .letters import *
from .palette import *
from .pictures import *
from .props import *
from .shapes import *
