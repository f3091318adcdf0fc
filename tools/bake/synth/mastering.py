"""Brings every sound to the loudness of its kind, and encodes it without clipping."""

import subprocess

import numpy as np

from . import dsp

# In decibels below full scale. An effect is measured at its loudest, music and ambience by their mean.
EFFECT_LOUDNESS = -13
FILM_LOUDNESS = -20
MUSIC_LOUDNESS = -22
AMBIENCE_LOUDNESS = -31
PEAK = -1.5
DECODED_PEAK = -0.5


def scaled(samples, loudness, target):
    if not loudness > 0:
        raise ValueError("the sound is silent")
    return samples * min(dsp.gain(target) / loudness, dsp.gain(PEAK) / np.abs(samples).max())


def level_effect(samples, offset):
    return scaled(samples, dsp.loudness(samples, 0.1).max(), EFFECT_LOUDNESS + offset)


def level_ambience(samples, offset):
    return scaled(samples, dsp.sounding_loudness(samples), AMBIENCE_LOUDNESS + offset)


def level_music(samples, loops):
    """Music that loops plays under the effects; music that plays once has the stage to itself."""
    return scaled(samples, dsp.sounding_loudness(samples), MUSIC_LOUDNESS if loops else FILM_LOUDNESS)


def decode(ogg):
    """The interleaved samples of an Ogg Vorbis file."""
    raw = subprocess.run(["oggdec", "-Q", "-R", "-o", "-", "-"], input=ogg, capture_output=True, check=True).stdout
    return np.frombuffer(raw, "<i2") / 32768


def encode(samples):
    """Encoding moves the peaks, so a sound that comes back too high is encoded again, lower."""
    channels = samples.shape[1]
    quality = "5" if channels == 1 else "3"
    command = ["oggenc", "-Q", "-r", "-C", str(channels), "-R", str(dsp.RATE), "-q", quality, "-s", "1", "-"]
    while True:
        raw = np.round(samples * 32767).astype("<i2").tobytes()
        ogg = subprocess.run(command, input=raw, capture_output=True, check=True).stdout
        if np.abs(decode(ogg)).max() <= dsp.gain(DECODED_PEAK):
            return ogg
        samples = samples * dsp.gain(-1)
