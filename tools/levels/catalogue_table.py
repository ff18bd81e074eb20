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
    "more_roadlever": 'a road between the dog and its lever: cross it when the car has passed',
    "more_lane4_finale": 'four lanes of spikes, stones, a wall, a hedge and two gates',
}

HEAD = """# The level catalogue

`assets/levels/catalogue.json` lists {normal} normal levels and {bonus} bonus levels. The files are named by
their place (`level_01.json` is played first, `bonus_01.json` is the first bonus level). They are
written by `tools/levels/make_levels.py` from the designs in `tools/levels/levels_*.py`; edit a
design there, then run

    python3 tools/levels/check_all.py        # quick geometric checks of every design
    python3 tools/levels/make_levels.py      # writes the level files and the catalogue
    build/release/app/woffin-levels format assets/levels/level_*.json assets/levels/bonus_*.json
    build/release/app/woffin-levels validate # proves every level in the engine, and the order
    build/release/app/woffin-levels curve    # the figures along the catalogue
    build/release/app/woffin-levels curve | python3 tools/levels/catalogue_table.py  # this page

`check_all.py` models a walk as the dog's centre moving evenly along its hint in the 2 s walk and
every piece as a box; it flags dogs that come close, hints that pass near a hazard or a barrier,
a gate reached before its lever, and (for roads and swarms) the nearest pass of a mover. The
engine, through `validate`, has the last word.

Many levels are built from *rows* (`tools/levels/rows.py`): a row crosses the lawn, or a lane
between two hedges, and leaves one gap; the row is a wall, a hedge, spikes, stones, a swarm, two
boars, or a wall with a gate whose lever lies earlier on the way (or in another lane). Gaps sit at
alternate ends, so the straight way is always shut and the hint bends through every gap. A wall
or hedge that reaches the side of the lawn runs on to the screen's edge, so no line slips past it
(`validate` refuses a gap between barriers, or to the edge, narrower than a dog). Lanes split by
hedges keep three or four dogs apart; each dog starts under the closed part of its first row.
Each gate and its lever carry the same mark (a red disc, a blue square, a yellow triangle, a green
star), and no two pairs of a level share one.

## Timing

A car drives on a road drawn along its whole way and a swarm flies along a drawn route. The
validator proves every hint with the last line let go at every 0.05 s of one loop of the level's
traffic (the least common multiple of the cars' drives and the swarms' flights there and back),
the lines drawn at a finger's speed (8 units a second); the share of those moments that win is
the level's *timing window* (the `window` column). When some moment loses, the last guide carries
a `release` moment, the hint's hand waits on the dog for it and draws so as to lift at the home
then, and the validator refuses the level unless letting go anywhere in at least one second
around that moment wins, with the moment at least 0.4 s inside. `woffin --headless --campaign`
lets go as the hand does. The timed levels and their windows: {windows}.

## The order

The play order follows the play figure, with levels 1-5 first (the hand teaches them) and the
rules `validate` checks on the whole catalogue (`level_file/LevelIdeas.h`):

- {normal} normal levels: {normal} + 1 is not a multiple of 9, so a player past the last level is offered
  the bonus after every ninth pass, as before the end;
- no new idea on a level the bonus can stand in for (the one after the 8th, 17th, 26th ... pass:
  levels 9, 18, 27, 36, 45, 54, 63): a player who takes the bonus skips it. The zigzag is level 9,
  and spikes are taught on level 12;
- from level 13 on, every ten levels bring at least one combination of ideas that no earlier level
  had (the `adds` column: "teaches" a new idea, or "new combination");
- the last level, "Four dogs, four troubles", has four dogs and the highest play figure.

- **1-12, one idea each**: drawing, two dogs and crossing lines, homes for both, walls, lanes,
  rocks, coins, gates and levers, an S-bend, bees, the boar, spikes.
- **13-22**: two ideas together, the first cars and the timed roads ("Wait for the car", "Lever
  across the road"), a boar by bees and by a hedge, a rock at a gate.
- **23-32**: two gates, two dogs with gates, levers for a friend, two dogs changing sides, long
  zigzags, boars at a gap, two dogs with spikes, two roads.
- **33-42**: spike rows, two dogs with swarms, three lines crossing, two dogs over a road, the first
  four dogs, rocks with bees and spikes, the garden party.
- **43-52**: gates behind swarms and spikes, levers in other lanes, three gates, four lanes of
  rows, four kinds of trouble in one lane.
- **53-64**: three lanes of stones, spikes and swarms, every lever for another lane, four gates,
  four lanes of three rows; the stone rows, then the four-dog finale.

## The figures and how they rise

- *figure*: the difficulty figure of `docs/level-format.md` (what a player must handle).
- *simple*: of the simple lines a person tries first, how many win: for each dog in turn (the others
  on their hints) a straight line to its home and a line with one bend either side of each piece
  in the way, each let go at once and, with traffic, also after waiting for it.
- *window*: the timing window, the share of the traffic's loop at which the hints win.
- *play*: figure + 3 x (1 - the share of simple lines that win) + 3 x (1 - window).

By fifths of the normal list (means):

{fifths}

The rank correlation of the play figure with place is {correlation}. The difficulty and play
figures rise in every fifth. The simple lines that win fall from almost half in the first fifth
to almost none in the last (the third fifth a little above the second: its two-dog levels leave
one dog a straight way). The timed levels sit in the second and third fifths, where the window
shrinks to 39-98 % of the loop; the last two fifths ask for planning rather than timing.

Bonus levels are offered after the 8th, 17th, 26th, 35th, 44th, 53rd and 62nd distinct pass. Each
is a coin trail (8-18 coin blocks on the hint) through hedges, at or below the normal levels
played around them.

"""


def main():
    rows = {}
    fifths, windows, correlation = [], [], ""
    for line in sys.stdin:
        m = re.match(r"\s+\d+\s+(\S+\.json)\s+([\d.]+)\s+(\d+/\d+)\s+(\d+)%\s+([\d.]+)\s+#*\s*(.*)", line)
        if m:
            rows[m.group(1)] = m.groups()[1:]
            continue
        m = re.match(r"\s+(difficulty figure|simple lines that win \(%\)|timing window \(% of the loop\)|play figure)\s+(.*)", line)
        if m:
            fifths.append(f"{m.group(1)} {', '.join(m.group(2).split())}")
        m = re.match(r"rank correlation of the play figure with place: (.*)", line)
        if m:
            correlation = m.group(1).strip()
    made = {name: lvl for name, lvl, _ in make_levels.all_levels()}
    for i, name in enumerate(make_levels.NORMAL_ORDER, 1):
        file = f"level_{i:02d}.json"
        if file in rows and rows[file][2] != "100":
            windows.append(f"level {i} {rows[file][2]} %")
    out = [HEAD.replace("{fifths}", "\n".join("- " + f for f in fifths)).replace("{correlation}", correlation)
              .replace("{windows}", ", ".join(windows))
              .replace("{normal}", str(len(make_levels.NORMAL_ORDER))).replace("{bonus}", str(len(make_levels.BONUS_ORDER)))]
    for title, order, stem in (("Normal levels", make_levels.NORMAL_ORDER, "level"),
                               ("Bonus levels", make_levels.BONUS_ORDER, "bonus")):
        out.append(f"## {title}\n\n| file | name | figure | simple | window | play | adds | what it asks |\n"
                   "|---|---|---|---|---|---|---|---|\n")
        for i, name in enumerate(order, 1):
            file = f"{stem}_{i:02d}.json"
            figure, simple, window, play, adds = rows[file]
            out.append(f"| `{file}` | {made[name]['name']} | {figure} | {simple} | {window} % | {play} | {adds.strip()} | {NOTES[name]} |\n")
        out.append("\n")
    path = os.path.join(os.path.dirname(__file__), "..", "..", "docs", "level-catalogue.md")
    with open(path, "w") as f:
        f.write("".join(out).rstrip("\n") + "\n")


if __name__ == "__main__":
    main()
