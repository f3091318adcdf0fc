"""Runs the play-tester from a script."""

import json
import subprocess
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
LEVELS = range(1, 7)


def build(preset, *targets):
    subprocess.run(["cmake", "--preset", preset], cwd=ROOT, check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", "--preset", preset, "--target", *targets], cwd=ROOT, check=True)


def command(*arguments, preset="release"):
    return [str(ROOT / "build" / preset / "sirrel-playtest"), *map(str, arguments)]


def report(*arguments, preset="release", under=()):
    """The report of one run, with all that it printed before that as "output". A crash is not ok."""
    run = subprocess.run([*under, *command(*arguments, preset=preset)], capture_output=True, text=True)
    *lines, last = run.stdout.splitlines() or [""]
    result = json.loads(last) if last.startswith("{") else {}
    return {**result, "ok": run.returncode == 0, "output": "\n".join([*lines, run.stderr])}
