"""All that a sounds.py needs, for `from resources.recipes import *`."""
from .foley import *
from .instruments import *
from .sounds import effect, loop
from .speech import say
from .synth import *
