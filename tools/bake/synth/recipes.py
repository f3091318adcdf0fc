"""Renders a recipe from content/sounds: layers that are shaped, repeated, scattered and mixed."""

import zlib
from dataclasses import dataclass

import numpy as np

from . import dsp, sources

Curve = float | list[float]

# Each gives the loudness at an age between 0 and 1.
SHAPES = {
    "fade": lambda age: np.exp(-4 * age) * (1 - age**4),
    "hold": lambda age: np.minimum((1 - age) * 4, 1) ** 2 * (1 - 0.3 * age),
    "swell": lambda age: np.sin(np.pi * age**0.8) ** 2,
    "rise": lambda age: age**2 * np.minimum((1 - age) * 12, 1),
}
SCATTER_DECIBELS = 9


@dataclass
class Recipe:
    """One sound. docs/sound.md describes the fields."""

    layers: list[dict]
    level: float = 0
    loop: float | None = None
    reverb: tuple[float, float] | None = None


@dataclass
class Layer:
    """One ingredient of a sound. docs/sound.md describes the fields."""

    tone: Curve | None = None
    wave: str = "sine"
    noise: Curve | None = None
    width: float = 1.5
    strike: Curve | None = None
    of: str = "wood"
    voice: Curve | None = None
    vowels: str = "a"
    size: float = 1
    breath: float = 0.15
    rough: float = 0
    notes: str | None = None
    instrument: str = "harp"
    beat: float = 0.08

    at: float = 0
    time: float | None = None
    gain: float = 0
    shape: str = "fade"
    attack: float = 0.002
    vibrato: tuple[float, float] | None = None
    wander: tuple[float, float] | None = None
    tremolo: tuple[float, float] | None = None
    flutter: tuple[float, float] | None = None

    repeat: int = 1
    every: float = 0.1
    step: float = 0
    falloff: float = 0
    scatter: int = 0
    over: float | None = None
    spread: float = 0


def synthesised(layer, count, semitones, random):
    kinds = [kind for kind in sources.PITCHED if getattr(layer, kind) is not None]
    if len(kinds) != 1:
        raise ValueError(f"a layer needs one of notes, {', '.join(sources.PITCHED)}")
    if layer.vibrato:
        semitones = semitones + layer.vibrato[1] * dsp.wave(layer.vibrato[0], count)
    if layer.wander:
        semitones = semitones + layer.wander[1] * dsp.drift(layer.wander[0], count, random)
    pitch = dsp.glide(getattr(layer, kinds[0]), count) * dsp.interval(semitones)
    samples = sources.PITCHED[kinds[0]](layer, pitch, random)
    if layer.tremolo:
        samples *= 1 - layer.tremolo[1] * (1 + dsp.wave(layer.tremolo[0], count)) / 2
    if layer.flutter:
        samples *= dsp.gain(layer.flutter[1] * dsp.drift(layer.flutter[0], count, random))
    return samples


def one_shot(layer, semitones, random):
    """One sounding of a layer, at a loudness of 1."""
    if layer.notes:
        samples = sources.phrase(layer.notes, layer.instrument, layer.beat)
        if layer.time:
            samples = dsp.faded_out(samples[: dsp.frames(layer.time)], layer.time / 3)
    elif layer.time:
        count = dsp.frames(layer.time)
        onset = np.minimum(np.arange(count) / dsp.frames(layer.attack), 1)
        samples = synthesised(layer, count, semitones, random) * onset * SHAPES[layer.shape](np.linspace(0, 1, count))
    else:
        raise ValueError("a layer needs a time unless it fills a loop")
    if not samples.any():
        raise ValueError("a layer is silent")
    return samples / dsp.loudness(samples, 0.04).max()


def soundings(layer, loop, random):
    """Yields (seconds, semitones, decibels, pan) for every time that a layer sounds."""
    for index in range(layer.scatter or 1):
        start, semitones, decibels, pan = layer.at, 0, 0, 0
        if layer.scatter:
            start += (index + random.random()) / layer.scatter * (layer.over or loop)
            semitones = random.uniform(-layer.spread, layer.spread)
            decibels, pan = -random.uniform(0, SCATTER_DECIBELS), random.uniform(-0.8, 0.8)
        for turn in range(layer.repeat):
            shift = layer.step * turn + (0 if layer.scatter else random.uniform(-layer.spread, layer.spread))
            yield start + turn * layer.every, semitones + shift, decibels - turn * layer.falloff, pan


def parts_of(layer, loop, stereo, random):
    """Yields a layer as (first frame, placed samples)."""
    if loop and not layer.time and not layer.notes:
        bed = np.column_stack([synthesised(layer, dsp.frames(loop), 0, random) for _ in range(2 if stereo else 1)])
        yield 0, bed * dsp.gain(layer.gain) / dsp.sounding_loudness(bed)
        return
    for start, semitones, decibels, pan in soundings(layer, loop, random):
        samples = one_shot(layer, semitones, random) * dsp.gain(layer.gain + decibels)
        yield dsp.frames(start), dsp.panned(samples, pan) if stereo else samples[:, None]


def render(recipe, seed, stereo):
    """The samples of a recipe: always the same ones for the same `seed`."""
    random = np.random.default_rng(zlib.crc32(seed.encode()))
    layers = [Layer(**fields) for fields in recipe.layers]
    samples = dsp.mixed([part for layer in layers for part in parts_of(layer, recipe.loop, stereo, random)])
    if recipe.reverb:
        samples = dsp.reverberated(samples, *recipe.reverb)
    return dsp.folded(samples, dsp.frames(recipe.loop)) if recipe.loop else dsp.trimmed(samples, -48)
