"""The paint box of the paper theatre. A script takes all of it with `from paint import *`; docs/art.md shows how."""

from math import atan2, cos, hypot, pi, sin, tau

from .architecture import *
from .footing import *
from .furnishings import *
from .geometry import *
from .hazards import *
from .light import *
from .materials import *
from .palettes import *
from .plants import *
from .props import *
from .rock import *
from .sky import *
from .pictures import picture, pictures_of
from .stage import Stage
