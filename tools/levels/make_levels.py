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
    """(design name, level, indices of objects whose danger is timing) in designed order."""
    out = []
    for name, lvl in levels_teach.teach():
        out.append((name, lvl, ()))
    for name, lvl in levels_mix.mix():
        out.append((name, lvl, ()))
    for name, lvl in levels_rows.courses() + levels_rows.lane_levels() + levels_more.courses() + levels_more.lane_levels() + levels_more.planning():
        out.append((name, lvl, ()))
    for name, lvl in levels_more.finale():
        out.append((name, lvl, ()))
    for name, lvl, timed in levels_more.timing():
        out.append((name, lvl, timed))
    for name, lvl in levels_rows.bonus():
        out.append((name, lvl, ()))
    return out


# Play order, from the play figure of `woffin-levels curve` (levels 1-5 first, as the hand
# teaches them; then rising figure, a timed road after the road that teaches cars), kept to the
# catalogue's rules (level_file/LevelIdeas.h): 64 levels; no new idea on the levels the bonus can
# stand in for (9, 18, 27, ...: the zigzag takes 9, spikes move to 12); a new combination in every
# ten from 13; the four-dog finale last, with the stone rows before it. The files are named by
# place: level_01.json is the first normal level, bonus_01.json the first bonus level.
NORMAL_ORDER = [
    "teach_01",
    "teach_02",
    "teach_03",
    "teach_04",
    "teach_05",
    "teach_06",
    "teach_08",
    "teach_12",
    "mix_zigzag",
    "teach_09",
    "teach_14",
    "mix_spikerow",
    "teach_10",
    "row_gatelow",
    "mix_coinroad",
    "teach_11",
    "more_road",
    "mix_boarbees",
    "mix_hedgeboar",
    "row_threegaps",
    "mix_rockgate",
    "more_roadlever",
    "row_twogates",
    "mix_twogates_cross",
    "teach_13",
    "mix_rocks",
    "mix_swap",
    "row_fourrows",
    "more_hedgemaze",
    "plan_longway",
    "row_boars",
    "teach_07",
    "more_tworoads",
    "row_spikegaps",
    "mix_beelanes",
    "plan_threecross",
    "more_roadpair",
    "row_beerows",
    "mix_spikeslalom",
    "lane4_hedges",
    "plan_boarrows",
    "teach_15",
    "row_gatebees",
    "plan_gateswarm",
    "more_gateladder",
    "more_spikeladder",
    "more_lane2_friends",
    "lane3_gates",
    "plan_lane2_gates",
    "lane4_twice",
    "more_fourtrouble",
    "lane3_mixed",
    "plan_lane2_rows",
    "row_mixed",
    "lane3_rocks",
    "more_boargap",
    "more_lane3_swarms",
    "more_lane3_gates",
    "more_lane4_gates",
    "plan_lane3_long",
    "more_lane4_three",
    "plan_lane4_mixed",
    "row_stonewall",
    "more_lane4_finale",
]
BONUS_ORDER = [
    "bonus_01",
    "bonus_02",
    "bonus_05",
    "bonus_04",
    "bonus_03",
    "bonus_07",
    "bonus_06",
]


if __name__ == "__main__":
    folder = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "levels")
    made = {name: lvl for name, lvl, _ in all_levels()}
    assert sorted(made) == sorted(NORMAL_ORDER + BONUS_ORDER), "every level has a place"
    normal = [f"level_{i:02d}.json" for i in range(1, len(NORMAL_ORDER) + 1)]
    bonus = [f"bonus_{i:02d}.json" for i in range(1, len(BONUS_ORDER) + 1)]
    for file, name in zip(normal + bonus, NORMAL_ORDER + BONUS_ORDER):
        write(os.path.join(folder, file), made[name])
    with open(os.path.join(folder, "catalogue.json"), "w") as f:
        json.dump({"normal": normal, "bonus": bonus}, f, indent=2)
        f.write("\n")
