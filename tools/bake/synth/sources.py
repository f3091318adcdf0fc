"""What a layer of a recipe can be made of. Each source takes the layer, its pitch at every frame and a generator."""

from functools import cache

import numpy as np
from scipy import fft

from . import bank, dsp

HIGHEST_PARTIAL = 12000

WAVES = {
    "sine": {1: 1},
    "warm": {1: 1, 2: 0.35, 3: 0.12, 4: 0.05},
    "hollow": {n: n**-1.5 for n in range(1, 12, 2)},
    "buzz": {n: 1 / n for n in range(1, 25)},
}

# The modes of each material: (multiple of the pitch, strength, how much faster than the lowest it dies).
MATERIALS = {
    "wood": [(1, 1, 1), (2.57, 0.55, 1.8), (4.1, 0.3, 2.6), (6.3, 0.15, 4)],
    "stone": [(1, 1, 1), (1.47, 0.8, 1.2), (2.09, 0.7, 1.5), (2.93, 0.5, 2), (4.4, 0.35, 2.6), (6.1, 0.2, 3)],
    "metal": [(1, 1, 1), (1.59, 0.7, 1.1), (2.32, 0.6, 1.3), (3.17, 0.45, 1.6), (4.53, 0.3, 2), (6.8, 0.15, 3)],
    "glass": [(1, 1, 1), (2.76, 0.3, 2), (5.4, 0.1, 3.5)],
    "bell": [(0.5, 0.4, 1), (1, 1, 1.2), (1.2, 0.4, 1.6), (1.5, 0.25, 2), (2, 0.5, 2.2), (3, 0.2, 3)],
    "skin": [(1, 1, 1), (1.59, 0.5, 1.6), (2.14, 0.3, 2.2), (2.65, 0.2, 3)],
    "string": [(n, abs(np.sin(n * 0.7)) / n, n**0.7) for n in range(1, 14)],
}

FORMANTS = {
    "a": (730, 1090, 2440),
    "e": (530, 1840, 2480),
    "i": (290, 2250, 3000),
    "o": (500, 840, 2410),
    "u": (320, 800, 2240),
}
FORMANT_SHAPES = [(1, 90), (0.55, 120), (0.25, 170)]  # (strength, width in hertz)


def phase_of(pitch):
    """The pitch is bent a little so that the last cycle is whole, which lets a steady tone loop."""
    cycles = np.cumsum(pitch) / dsp.RATE
    return 2 * np.pi * cycles * max(1, round(cycles[-1])) / cycles[-1]


def tone(layer, pitch, _random):
    phase = phase_of(pitch)
    partials = [(n, strength) for n, strength in WAVES[layer.wave].items() if n * pitch.max() < HIGHEST_PARTIAL]
    return sum(strength * np.sin(n * phase) for n, strength in partials)


def noise(layer, pitch, random):
    """A band `width` octaves wide. It moves by blending fixed bands of the same noise."""
    spectrum = fft.rfft(random.standard_normal(len(pitch)))
    octaves = np.log2(np.maximum(fft.rfftfreq(len(pitch), 1 / dsp.RATE), 1))
    centre, spacing = np.log2(pitch), layer.width / 2
    total = np.zeros(len(pitch))
    for band in np.arange(centre.min(), centre.max() + spacing, spacing):
        response = np.exp(-2 * ((octaves - band) / layer.width) ** 2) / 2 ** (octaves / 2)
        total += fft.irfft(spectrum * response, len(pitch)) * np.maximum(1 - np.abs(centre - band) / spacing, 0)
    return total


def strike(layer, pitch, random):
    phase, age = 2 * np.pi * np.cumsum(pitch) / dsp.RATE, np.linspace(0, 1, len(pitch))
    return sum(
        strength * random.uniform(0.8, 1.2) * np.sin(multiple * phase) * np.exp(-5 * (damping - 1) * age)
        for multiple, strength, damping in MATERIALS[layer.of]
        if multiple * pitch.max() < HIGHEST_PARTIAL
    )


def voice(layer, pitch, random):
    """A throat whose mouth moves through `vowels`. A `size` of 1 is a man's; larger ones are deeper."""
    count = len(pitch)
    formants = [dsp.glide(track, count) / layer.size for track in zip(*(FORMANTS[vowel] for vowel in layer.vowels))]
    pitch = pitch * dsp.interval(dsp.drift(45, count, random) * (0.2 + 2 * layer.rough))
    phase, sung, breath = phase_of(pitch), np.zeros(count), np.zeros(count)
    for formant, (strength, width) in zip(formants, FORMANT_SHAPES):
        breath += strength * np.sin(phase_of(formant)) * dsp.drift(6 * width, count, random)
    for n in range(1, int(4000 / layer.size / pitch.min()) + 1):
        resonance = sum(
            strength / np.hypot(1, (n * pitch - formant) / width * 2)
            for formant, (strength, width) in zip(formants, FORMANT_SHAPES)
        )
        sung += resonance * np.sin(n * phase + 0.4 * n * n) / n**0.6
    sung *= 1 + layer.rough * np.sin(phase / 2)
    return sung / sung.std() + layer.breath * breath / breath.std()


@cache
def phrase(notes, instrument, beat):
    """ABC `notes` on an instrument of the bank, a plain note lasting `beat` seconds."""
    header = f"X:1\nM:none\nL:1/8\nQ:1/4={round(30 / beat)}\nK:C\n%%MIDI program {bank.INSTRUMENTS[instrument].program}"
    return dsp.trimmed(bank.play(bank.compile_score(f"{header}\n{notes}|\n")), -50)


PITCHED = {"tone": tone, "noise": noise, "strike": strike, "voice": voice}
