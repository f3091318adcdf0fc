"""Plays ABC notation on the instrument bank."""

import subprocess
import tempfile
from pathlib import Path
from typing import NamedTuple

import numpy as np

from .dsp import RATE

SOUND_FONT = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3"


class Instrument(NamedTuple):
    """A General MIDI program, and where its player sits between left (-1) and right (1)."""

    program: int
    seat: float


INSTRUMENTS = {
    "bassoon": Instrument(70, 0.2),
    "bells": Instrument(14, 0.3),
    "cello": Instrument(42, 0.3),
    "celesta": Instrument(8, 0.35),
    "choir": Instrument(52, 0.0),
    "clarinet": Instrument(71, 0.25),
    "flute": Instrument(73, -0.15),
    "glockenspiel": Instrument(9, -0.3),
    "harp": Instrument(46, -0.45),
    "horn": Instrument(60, -0.3),
    "marimba": Instrument(12, 0.3),
    "oboe": Instrument(68, 0.12),
    "panpipes": Instrument(75, -0.1),
    "pizzicato": Instrument(45, 0.15),
    "strings": Instrument(48, 0.1),
    "timpani": Instrument(47, -0.1),
    "tremolo": Instrument(44, 0.35),
}


def compile_score(abc):
    """The MIDI file of a score. Any complaint, such as a bar of the wrong length, is an error."""
    with tempfile.TemporaryDirectory() as scratch:
        (Path(scratch) / "score.abc").write_text(abc, encoding="utf-8")
        command = ["abc2midi", "score.abc", "-o", "score.mid"]
        output = subprocess.run(command, cwd=scratch, capture_output=True, text=True, check=True).stdout
        complaints = [line for line in output.splitlines() if line.startswith(("Error", "Warning"))]
        if complaints:
            raise ValueError("\n".join(complaints))
        return (Path(scratch) / "score.mid").read_bytes()


def play(midi):
    """The dry mono sound of a MIDI file."""
    with tempfile.TemporaryDirectory() as scratch:
        (Path(scratch) / "score.mid").write_bytes(midi)
        command = ["fluidsynth", "-niq", "-R0", "-C0", "-o", "synth.dynamic-sample-loading=1", "-r", str(RATE)]
        command += ["-T", "raw", "-O", "float", "-F", "played.raw", SOUND_FONT, "score.mid"]
        subprocess.run(command, cwd=scratch, capture_output=True, check=True)
        return np.fromfile(Path(scratch) / "played.raw", np.float32).reshape(-1, 2).mean(axis=1)


def voices(midi):
    """Splits a MIDI file into one for each voice. Each keeps the first track, which holds the tempo."""
    header, rest, tracks = midi[:14], midi[14:], []
    while rest:
        size = 8 + int.from_bytes(rest[4:8], "big")
        tracks.append(rest[:size])
        rest = rest[size:]
    header = header[:10] + (2).to_bytes(2, "big") + header[12:]
    return [header + tracks[0] + track for track in tracks[1:]]
