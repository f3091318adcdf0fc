#!/usr/bin/python3
"""Bakes content/ into what the game loads, in parallel, and only what has changed.

Each `*_jobs.py` beside this file handles one kind of content. It offers `jobs()`, and may offer `indexes(files)`,
which sees every baked file ({baked path: Path}) and returns further ones as {baked path: text}.
"""

import argparse
import importlib
import os
import sys
import tempfile
import traceback
from concurrent.futures import ProcessPoolExecutor, as_completed
from pathlib import Path

sys.dont_write_bytecode = True
# The jobs already fill every core. Libraries that start threads of their own would only spin against each other.
os.environ["OMP_NUM_THREADS"] = "1"

from jobs import ROOT


def bake_into_cache(job, entry):
    """An entry appears whole or not at all, so an interrupted bake leaves nothing half made."""
    with tempfile.TemporaryDirectory(dir=entry.parent) as scratch:
        folder = Path(scratch) / "baked"
        folder.mkdir()
        job.bake(folder, *job.arguments)
        if not entry.exists():
            folder.rename(entry)


def bake_missing(entries, workers):
    missing = [(job, entry) for job, entry in entries if not entry.exists()]
    failed = False
    with ProcessPoolExecutor(workers) as pool:
        running = {pool.submit(bake_into_cache, job, entry): job for job, entry in missing}
        for count, future in enumerate(as_completed(running), 1):
            print(f"[{count}/{len(missing)}] baked {running[future].name}", flush=True)
            if future.exception():
                traceback.print_exception(future.exception())
                failed = True
    if failed:
        sys.exit("Some content could not be baked.")


def write_if_changed(path, data):
    if not path.exists() or path.read_bytes() != data:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(data)


def publish(files, out):
    """Makes `out` hold exactly `files`: {baked path: bytes}."""
    for name, data in files.items():
        write_if_changed(out / name, data)
    for path in list(out.rglob("*")):
        if path.is_file() and path.relative_to(out).as_posix() not in files:
            path.unlink()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, default=ROOT / "build" / "content")
    parser.add_argument("--cache", type=Path, default=os.environ.get("SIRREL_BAKE_CACHE", ROOT / "build" / "baked"))
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    options = parser.parse_args()
    options.cache.mkdir(parents=True, exist_ok=True)

    kinds = [importlib.import_module(path.stem) for path in sorted(Path(__file__).parent.glob("*_jobs.py"))]
    entries = [(job, options.cache / job.key()) for kind in kinds for job in kind.jobs()]
    bake_missing(entries, options.jobs)

    baked = {}
    for job, entry in entries:
        for path in sorted(path for path in entry.rglob("*") if path.is_file()):
            name = path.relative_to(entry).as_posix()
            if baked.setdefault(name, path) != path:
                sys.exit(f"{job.name} bakes {name}, which something else bakes too.")

    # Files ending in .entry are only there to be gathered into an index.
    files = {name: path.read_bytes() for name, path in baked.items() if not name.endswith(".entry")}
    for kind in kinds:
        if hasattr(kind, "indexes"):
            files.update({name: text.encode() for name, text in kind.indexes(baked).items()})
    publish(files, options.out)


if __name__ == "__main__":
    main()
