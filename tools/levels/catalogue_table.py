"""Writes docs/level-catalogue.md: the design notes, and a table of every catalogue level with its
name, its difficulty figure (from `woffin-levels curve`, read on stdin) and what it asks.

    build/release/app/woffin-levels curve | python3 tools/levels/catalogue_table.py
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(__file__))

import make_levels

NOTES = {
    "teach_01": 'one dog, one home: draw from the dog to its home',
    "teach_02": 'two lines that cross at different moments of the walk, so the dogs do not touch',
    "teach_03": 'a home for both genders takes the female dog; the male takes his cabin',
    "teach_04": 'a wall stops the pen: draw around it',
    "teach_05": 'three dogs, three homes, hedges between the lanes',
    "teach_06": 'a rock on the straight way: draw round it',
    "teach_08": 'coin blocks on the way round a rock',
    "teach_12": 'a gate between walls, and its lever off the straight way',
    "mix_spikerow": 'spikes do not stop the pen, but they stop the dog',
    "teach_09": 'a bee swarm sweeping the straight way',
    "teach_14": 'the watchful boar: keep out of its circle',
    "mix_zigzag": 'two walls from opposite sides: an S-bend',
    "teach_10": 'bees and a rock together: take the other side',
    "row_gatelow": 'a hedge gap, then a lever to fetch before the gate',
    "mix_coinroad": 'coins beside a road: cross when the car has passed',
    "teach_11": 'a car drives across the lawn: cross the road behind it',
    "more_road": 'one gap above the road: wait for the car before letting go',
    "mix_boarbees": "a narrow way between a boar's circle and a swarm",
    "mix_hedgeboar": "round a long hedge, then under a boar's circle",
    "row_threegaps": 'three walls, each with its gap on the other side',
    "mix_rockgate": 'the lever lies beside a stone, the gate between walls',
    "row_twogates": 'two gates on one way: fetch each lever before its gate',
    "mix_twogates_cross": "each dog's lever opens the other dog's gate",
    "teach_13": 'two gates, blue and red, each opened by its own lever',
    "mix_rocks": 'three rocks to weave between',
    "mix_swap": 'two dogs change sides around a hedge without meeting',
    "row_fourrows": 'four rows of walls and hedges: a long zigzag',
    "more_hedgemaze": 'four hedge rows with narrow gaps',
    "plan_longway": 'four rows with gaps at alternate ends, coins on the way',
    "row_boars": 'two boars guard a gap: pass between their circles',
    "teach_07": 'spike traps on both lanes',
    "more_tworoads": 'two roads with cars at different speeds',
    "row_spikegaps": 'two rows of spikes with gaps on opposite sides',
    "mix_beelanes": 'two swarms beside two lanes: keep inside',
    "more_roadpair": 'two dogs change sides over a road: one crosses it early, one late',
    "row_beerows": 'a swarm row and a spike row',
    "mix_spikeslalom": 'three spike rows: a slalom',
    "lane4_hedges": 'four dogs in four lanes, one row each',
    "plan_boarrows": 'two rows of boars, then a hedge',
    "teach_15": 'rock, bees, boar, traps and coins together',
    "row_stonewall": 'three rows of stones, a gap in each',
    "row_gatebees": 'a swarm row, a gate whose lever lies off the way, a spike row',
    "plan_gateswarm": 'spikes, a swarm row, then a lever to fetch before the gate',
    "more_gateladder": 'a swarm, spikes, then the lever far to the side of the gate',
    "more_spikeladder": 'three spike rows with gaps at alternate ends',
    "more_lane2_friends": "two lanes: each dog walks over the lever of the other lane's gate",
    "lane3_gates": 'three lanes with a gate each, levers in their own lanes',
    "plan_lane2_gates": 'two lanes, two gates, each lever in the other lane, one far down, one late',
    "lane4_twice": 'four lanes, two rows each',
    "more_fourtrouble": 'four rows: wall, spikes, stones, wall',
    "lane3_mixed": 'three lanes, three kinds of trouble',
    "plan_lane2_rows": 'two lanes of three rows: stones, spikes, swarms',
    "row_mixed": 'spikes, stones and two swarms in three rows',
    "lane3_rocks": 'three lanes of two stone rows',
    "more_boargap": 'stones, a boar at the gap, spikes',
    "more_lane3_swarms": 'three lanes with swarms and spikes',
    "more_lane3_gates": 'three lanes: every lever opens a gate in another lane',
    "more_lane4_gates": 'four lanes, four gates, levers between the rows',
    "plan_lane3_long": 'three lanes of three rows',
    "more_lane4_three": 'four lanes of three rows',
    "plan_lane4_mixed": 'four dogs, four lanes, three rows, two gates',
    "bonus_01": 'one hedge and a trail of coins',
    "bonus_02": 'two hedge rows, coins all the way',
    "bonus_05": 'a hedge and a wall, coins on the bends',
    "bonus_04": 'two dogs in two lanes collecting coins',
    "bonus_03": 'three hedge rows, coins all the way',
    "bonus_07": 'three hedge rows and the longest coin trail',
    "bonus_06": 'three dogs, three lanes, coins in each',
    "plan_threecross": 'three dogs, three lines that cross one another at different moments',
}

HEAD = "# The level catalogue\n\n`assets/levels/catalogue.json` lists {normal} normal levels and {bonus} bonus levels. The files are named by\ntheir place (`level_01.json` is played first, `bonus_01.json` is the first bonus level). They are\nwritten by `tools/levels/make_levels.py` from the designs in `tools/levels/levels_*.py`; edit a\ndesign there, then run\n\n    python3 tools/levels/check_all.py        # quick geometric checks of every design\n    python3 tools/levels/make_levels.py      # writes the level files and the catalogue\n    build/release/app/woffin-levels format assets/levels/level_*.json assets/levels/bonus_*.json\n    build/release/app/woffin-levels validate # proves every level in the engine\n    build/release/app/woffin-levels curve    # the difficulty along the catalogue\n    build/release/app/woffin-levels curve | python3 tools/levels/catalogue_table.py  # this page\n\n`check_all.py` models a walk as the dog's centre moving evenly along its hint in the 2 s walk and\nevery piece as a box; it flags dogs that come close, hints that pass near a hazard or a barrier,\na gate reached before its lever, and (for roads and swarms) the nearest pass of a mover for a\nwalk starting when the hints have been drawn. The engine, through `validate`, has the last word.\n\nMany levels are built from *rows* (`tools/levels/rows.py`): a row crosses the lawn, or a lane\nbetween two hedges, and leaves one gap; the row is a wall, a hedge, spikes, stones, a swarm, two\nboars, or a wall with a gate whose lever lies earlier on the way (or in another lane). Gaps sit at\nalternate ends, so the straight way is always shut and the hint bends through every gap. Lanes\nsplit by hedges keep three or four dogs apart; each dog starts under the closed part of its first\nrow.\n\n## The curve\n\nThe play order follows the difficulty figure of `woffin-levels curve` (dogs, hazards, gates,\nbarriers, bends, crossings and the nearest miss; `docs/level-format.md`), with two choices made\nby hand: levels 1–5 stay first, as the hand teaches them; and the timed road (\u201cWait for the\ncar\u201d) comes right after the road that teaches cars. The three rows of stones (\u201cStone rows\u201d) end\nthe list: the figure rates them highest because every stone counts as a hazard, though they play\nmore simply than the four-dog lanes before them.\n\n- **1–12, one idea each**: drawing, crossing lines, homes for both, walls, lanes, rocks, coins,\n  gates and levers, spikes, bees, the boar, an S-bend.\n- **13–30, two ideas together**: hazards beside barriers, the first cars, levers to fetch before\n  a gate, two gates, dogs changing sides, long zigzags, the boars at a gap.\n- **31–46, planning**: timing against cars and swarms, two dogs that cross a road at different\n  moments, spike slaloms, four dogs in lanes, gates whose levers lie far from the way.\n- **47–61, three and four dogs and levers for one another**: lanes where every lever opens a gate\n  in another lane (so the dog that opens it must reach it before its friend reaches the gate),\n  lanes of three rows, four dogs with gates; then **62**, the three rows of stones.\n\nHow it was checked: `woffin-levels curve` on the shipped catalogue gives the mean figure of each\nfifth of the normal list as {fifths} and a rank correlation of figure with place\nof {correlation}.\n\nBonus levels are offered after the 8th, 17th, 26th, 35th, 44th, 53rd and 62nd distinct pass. Each\nis a coin trail (8–18 coin blocks on the hint) through hedges, with figures 1.0 to 5.8, rising\nwith their place and at or below the normal levels played around them (the table below gives\nevery figure).\n\n"



def main():
    figures = {}
    for line in sys.stdin:
        m = re.match(r"\s+\d+\s+(\S+\.json)\s+([\d.]+)", line)
        if m:
            figures[m.group(1)] = m.group(2)
        m = re.match(r"normal levels by fifths \(mean figure\): (.*)", line)
        if m:
            fifths = m.group(1).split()
        m = re.match(r"rank correlation of figure with place: (.*)", line)
        if m:
            correlation = m.group(1).strip()
    made = {name: lvl for name, lvl, _ in make_levels.all_levels()}
    out = [HEAD.replace("{fifths}", ", ".join(fifths)).replace("{correlation}", correlation)
              .replace("{normal}", str(len(make_levels.NORMAL_ORDER))).replace("{bonus}", str(len(make_levels.BONUS_ORDER)))]
    for title, order, stem in (("Normal levels", make_levels.NORMAL_ORDER, "level"),
                               ("Bonus levels", make_levels.BONUS_ORDER, "bonus")):
        out.append(f"## {title}\n\n| file | name | figure | what it asks |\n|---|---|---|---|\n")
        for i, name in enumerate(order, 1):
            file = f"{stem}_{i:02d}.json"
            out.append(f"| `{file}` | {made[name]['name']} | {figures[file]} | {NOTES[name]} |\n")
        out.append("\n")
    path = os.path.join(os.path.dirname(__file__), "..", "..", "docs", "level-catalogue.md")
    with open(path, "w") as f:
        f.write("".join(out).rstrip("\n") + "\n")


if __name__ == "__main__":
    main()
