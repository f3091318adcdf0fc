"""Music from content/music and effects from content/sounds, as Ogg Vorbis files listed in sounds.json."""

import json
from pathlib import Path

import yaml

from jobs import CONTENT, Job

CODE = [Path(__file__), *sorted((Path(__file__).parent / "synth").glob("*.py"))]

# The synthesiser is imported only by the jobs that run: loading it takes longer than a bake with nothing to do.


def bake_tune(folder, path):
    from synth import mastering, tunes

    samples, loops = tunes.render(path.read_text(encoding="utf-8"))
    write(folder, f"music/{path.stem}", mastering.level_music(samples, loops), streamed=True)


def bake_family(folder, path):
    from synth import mastering, recipes

    is_ambience = path.stem == "ambience"
    level = mastering.level_ambience if is_ambience else mastering.level_effect
    for key, fields in yaml.safe_load(path.read_text(encoding="utf-8")).items():
        name = f"{path.stem}/{key}"
        try:
            recipe = recipes.Recipe(**fields)
            samples = recipes.render(recipe, seed=name, stereo=is_ambience)
            write(folder, name, level(samples, recipe.level), streamed=is_ambience)
        except (KeyError, TypeError, ValueError) as error:
            raise ValueError(f"{path.name}: {key}: {error}") from error


def write(folder, name, samples, streamed):
    from synth import dsp, mastering

    file = f"sounds/{name}.ogg"
    (folder / file).parent.mkdir(parents=True, exist_ok=True)
    (folder / file).write_bytes(mastering.encode(samples))
    entry = {name: {"file": file, "seconds": round(len(samples) / dsp.RATE, 4), "streamed": streamed}}
    (folder / f"{file}.entry").write_text(json.dumps(entry))


def jobs():
    kinds = [("music", "*.abc", bake_tune), ("sounds", "*.yaml", bake_family)]
    return [
        Job(f"{folder}/{path.name}", [path, *CODE], bake, (path,))
        for folder, pattern, bake in kinds
        for path in sorted((CONTENT / folder).glob(pattern))
    ]


def indexes(files):
    sounds = {}
    for name, path in files.items():
        if name.endswith(".ogg.entry"):
            sounds.update(json.loads(path.read_text()))
    return {"sounds.json": json.dumps(sounds, indent=1, sort_keys=True)}
