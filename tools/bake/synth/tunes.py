"""Renders a score from content/music: each voice alone, then balanced, seated and put in a hall."""

import re
from fractions import Fraction

from . import bank, dsp

PLAYER = re.compile(r"^%%player (\w+) (-?\d+)$", re.MULTILINE)
PLAYS_ONCE = re.compile(r"^%%once\n", re.MULTILINE)
HALL_SHARE = 0.45
HALL_SECONDS = 2.2
LAST_FADE_SECONDS = 1.5


def seconds(score):
    """The written length. A tune keeps one metre and one tempo and has no repeat signs."""
    metre = Fraction(re.search(r"^M:(\S+)", score, re.MULTILINE)[1])
    beat, beats_a_minute = re.search(r"^Q:(\S+)=(\d+)", score, re.MULTILINE).groups()
    first_voice = re.split(r"^V:.*$", score, flags=re.MULTILINE)[1]
    bars = re.sub(r"%.*", "", first_voice).count("|")
    return float(bars * metre / Fraction(beat) * 60 / int(beats_a_minute))


def render(score):
    """The stereo samples of a score, and whether they loop."""
    abc = PLAYER.sub(lambda player: f"%%MIDI program {bank.INSTRUMENTS[player[1]].program}", score)
    voices = bank.voices(bank.compile_score(PLAYS_ONCE.sub("%\n", abc)))
    parts = []
    for (instrument, decibels), voice in zip(PLAYER.findall(score), voices, strict=True):
        samples = bank.play(voice)
        if not samples.any():
            raise ValueError(f"the {instrument} is silent")
        samples *= dsp.gain(int(decibels)) / dsp.sounding_loudness(samples)
        parts.append((0, dsp.panned(samples, bank.INSTRUMENTS[instrument].seat)))
    samples = dsp.reverberated(dsp.mixed(parts), HALL_SHARE, HALL_SECONDS)
    count = dsp.frames(seconds(score))
    if PLAYS_ONCE.search(score):
        return dsp.faded_out(samples[:count], LAST_FADE_SECONDS), False
    return dsp.folded(samples, count), True
