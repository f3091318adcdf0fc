"""Signal helpers. A signal is an array of samples at RATE, with one column a channel once it has been placed."""

import numpy as np
from scipy import fft

RATE = 44100


def frames(seconds):
    return round(seconds * RATE)


def gain(decibels):
    return 10 ** (decibels / 20)


def interval(semitones):
    return 2 ** (semitones / 12)


def curve(points, count):
    """Passes through `points` (or stays at one number) at even distances."""
    points = np.atleast_1d(points).astype(float)
    return np.interp(np.linspace(0, 1, count), np.linspace(0, 1, len(points)), points)


def glide(hertz, count):
    """A curve that moves evenly in pitch."""
    return np.exp(curve(np.log(hertz), count))


def wave(rate, count):
    """A sine of about `rate` hertz that ends as it starts."""
    return np.sin(2 * np.pi * max(1, round(rate * count / RATE)) * np.arange(count) / count)


def drift(rate, count, random):
    """Moves smoothly within -1..1, to about `rate` new places a second, and ends as it starts."""
    places = random.uniform(-1, 1, max(2, round(rate * count / RATE)))
    index, fraction = np.divmod(np.arange(count) * len(places) / count, 1)
    start, end = places[index.astype(int)], np.roll(places, -1)[index.astype(int)]
    return start + (end - start) * fraction**2 * (3 - 2 * fraction)


def filtered(samples, response):
    """Applies `response(hertz)` round the circle, so a loop stays a loop."""
    hertz = np.maximum(fft.rfftfreq(len(samples), 1 / RATE), 1e-3).astype(np.float32)
    return fft.irfft(fft.rfft(samples.T) * response(hertz), len(samples)).T


def loudness(samples, window):
    """The level in every stretch of `window` seconds, weighted as the ear does: lows count less and highs more."""
    size = frames(window)
    columns = samples.reshape(len(samples), -1).astype(np.float32)
    padded = np.pad(columns, [(0, fft.next_fast_len(len(samples) + size, real=True) - len(samples)), (0, 0)])
    heard = filtered(padded, lambda hertz: hertz / np.hypot(hertz, 120) * (1 + 0.8 * hertz / (hertz + 2500)))
    energy = np.concatenate([[0], np.cumsum(np.mean(heard**2, axis=1), dtype=float)])
    return np.sqrt(np.maximum(energy[size:] - energy[:-size], 0) / size)


def sounding_loudness(samples):
    """The mean level of a long signal, leaving out its rests."""
    levels = loudness(samples, 0.4)
    return np.sqrt(np.mean(levels[levels >= levels.max() * gain(-20)] ** 2))


def panned(mono, pan):
    """Places a signal between left (-1) and right (1)."""
    angle = (pan + 1) * np.pi / 4
    return np.outer(mono, np.float32([np.cos(angle), np.sin(angle)]) * np.sqrt(2))


def mixed(parts):
    """Adds up (first frame, samples) pairs."""
    total = np.zeros((max(start + len(samples) for start, samples in parts), *parts[0][1].shape[1:]), np.float32)
    for start, samples in parts:
        total[start : start + len(samples)] += samples
    return total


def folded(samples, count):
    """Lays whatever rings on after `count` frames over the start, as the next time round would."""
    pieces = [(0, samples[start : start + count]) for start in range(0, len(samples), count)]
    return mixed([(0, np.zeros((count, *samples.shape[1:]))), *pieces])


def faded_out(samples, seconds):
    remaining = np.arange(len(samples))[::-1] / frames(seconds)
    return (samples.T * np.sin(np.minimum(remaining, 1) * np.pi / 2) ** 2).T


def trimmed(samples, decibels):
    """Cuts the tail where it has fallen that far below the peak."""
    size = np.abs(samples).reshape(len(samples), -1).max(axis=1)
    return faded_out(samples[: np.flatnonzero(size >= size.max() * gain(decibels))[-1] + 1], 0.015)


def room_response(seconds, random):
    """The echo of a click in a room that rings for `seconds`, the highs dying first."""
    time = np.arange(frames(seconds)) / RATE
    noise = random.standard_normal(len(time))
    lows = filtered(noise, lambda hertz: hertz / np.hypot(hertz, 150) / (1 + (hertz / 2500) ** 2))
    highs = filtered(noise, lambda hertz: hertz / np.hypot(hertz, 2500) / (1 + (hertz / 6000) ** 2))
    response = lows * gain(-60 * time / seconds) + highs * gain(-130 * time / seconds)
    response *= np.clip((time - 0.012) / 0.02, 0, 1)
    return response / np.sqrt(np.sum(response**2))


def reverberated(samples, share, seconds):
    """Adds a room to every channel of a placed signal."""
    random = np.random.default_rng(1)
    responses = np.array([room_response(seconds, random) for _ in samples.T], np.float32)
    count = len(samples) + responses.shape[1]
    size = fft.next_fast_len(count, real=True)
    room = fft.irfft(fft.rfft(samples.T, size) * fft.rfft(responses, size), size).T[:count]
    return mixed([(0, samples), (0, room * share)])
