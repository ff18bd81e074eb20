"""Runs the designer's checks over every level the makers produce (python3 tools/levels/check_all.py)."""
import sys
from make_levels import all_levels
from levelkit import check, timing

bad = 0
for name, lvl, timed in all_levels():
    problems = check(lvl, timed)
    t = timing(lvl)
    for i, d in t.items():
        if d < 0.75:
            problems.append(f"mover {i} comes within {d:.2f}")
    if problems:
        bad += 1
        print(name, lvl["name"])
        for p in problems:
            print("   ", p)
print("levels with problems:", bad)
