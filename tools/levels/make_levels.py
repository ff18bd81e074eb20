"""Writes every level file of the catalogue and the catalogue itself:
python3 tools/levels/make_levels.py, then woffin-levels format assets/levels/*.json."""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))

from levelkit import write
import levels_teach
import levels_mix
import levels_rows
import levels_more


def all_levels():
    """(file stem, level, indices of objects whose danger is timing) in designed order."""
    out = []
    for name, lvl in levels_teach.teach():
        out.append((name, lvl, ()))
    for name, lvl in levels_mix.mix():
        out.append((name, lvl, ()))
    for name, lvl in levels_rows.courses() + levels_rows.lane_levels() + levels_more.courses() + levels_more.lane_levels() + levels_more.planning():
        out.append((name, lvl, ()))
    for name, lvl, timed in levels_more.timing():
        out.append((name, lvl, timed))
    for name, lvl in levels_rows.bonus():
        out.append((name, lvl, ()))
    return out


if __name__ == "__main__":
    folder = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "levels")
    normal, bonus = [], []
    for name, lvl, _ in all_levels():
        write(os.path.join(folder, name + ".json"), lvl)
        (bonus if name.startswith("bonus") else normal).append(name + ".json")
    with open(os.path.join(folder, "catalogue.json"), "w") as f:
        json.dump({"normal": normal, "bonus": bonus}, f, indent=2)
        f.write("\n")
