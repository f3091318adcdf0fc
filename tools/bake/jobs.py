"""What every kind of content tells the baker: units of work, and the files that they depend on."""

import hashlib
from dataclasses import dataclass, field
from pathlib import Path
from typing import Callable

ROOT = Path(__file__).resolve().parents[2]
CONTENT = ROOT / "content"


@dataclass
class Job:
    """`bake(folder, *arguments)` writes files below `folder`, at the paths that they have in the baked content.

    It runs again only when an argument or the bytes of an input change, so `inputs` lists the baking code too.
    """

    name: str
    inputs: list[Path]
    bake: Callable
    arguments: tuple = field(default=())

    def key(self):
        digest = hashlib.sha256(repr((self.name, self.arguments)).replace(str(ROOT), "").encode())
        for path in self.inputs:
            digest.update(path.read_bytes())
        return digest.hexdigest()[:32]
