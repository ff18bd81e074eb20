"""Levels built from rows: each row crosses a lane (the whole lawn, or a strip between hedges)
and leaves one gap; the hint goes through the gaps in turn. A row is walled, hedged, spiked,
stoned, swept by bees, watched by a boar or closed by a gate whose lever lies earlier on the way."""

from levelkit import *

ROW_HALF = 0.3       # rows are 0.6 thick
PASS = 0.8           # the hint goes straight through a gap from this far below to this far above
HAZARD_PASS = 1.3    # the same through a gap between hazards, so the bends keep clear of them
BOAR_PASS = 1.6      # and between two boars, which may turn towards a dog passing by


def _span_pieces(kind, lo, hi, y):
    """Pieces filling [lo, hi] of a row at height y."""
    w = hi - lo
    if w < 0.45:
        return []
    c = (lo + hi) / 2
    if kind == "wall":
        return [barrier(round(c, 2), y, round(w, 2), 0.6)]
    if kind == "hedge":
        return [hedge(round(c, 2), y, round(w, 2), 0.6)]
    if kind == "spikes":
        return [spikes(round(c, 2), y, round(w, 2), 0.6)]
    if kind == "rocks":
        n = max(1, round(w / 1.25))
        step = w / n
        return [rock(round(lo + step * (i + 0.5), 2), y, round(min(1.2, step / 0.8 - 0.05), 2)) for i in range(n)]
    if kind == "bees":
        if w < 1.2:
            return [rock(round(c, 2), y, round(min(1.2, w / 0.8 - 0.05), 2))]
        # Flights in quarter seconds, so that two swarms of a level share a short loop.
        return [bee(round(lo + 0.55, 2), y, round(hi - 0.55, 2), y, max(0.75, round((w - 1.1) / 2.5 * 4) / 4))]
    raise ValueError(kind)


def lane(x0, x1, rows, start, goal, extra=()):
    """Pieces and hint points for one lane from x0 to x1. rows: (y, gap centre, gap width, kind[, lever])."""
    pieces, points = [], [start]
    for row in rows:
        y, gx, gw, kind = row[:4]
        lo, hi = gx - gw / 2, gx + gw / 2
        for wx, wy in [p for p in extra if start[1] < p[1] < y - PASS and (len(points) < 2 or p[1] > points[-1][1])]:
            points.append((wx, wy))
        if kind == "gate":
            lever = row[4]
            remote = len(row) > 6 and row[6]
            if not remote:
                points.append(lever)
            pieces += _span_pieces("wall", x0, lo, y) + _span_pieces("wall", hi, x1, y)
            pieces.append(gates(row[5] if len(row) > 5 else "red", gx, y, gw, 0.6, *lever))
        elif kind == "boar":
            pieces += _span_pieces("hedge", x0, lo - 1.9, y) + _span_pieces("hedge", hi + 1.9, x1, y)
            side = (lo - 1.0, hi + 1.0)
            for sx in side:
                if x0 + 0.6 < sx < x1 - 0.6:
                    pieces.append(boar(round(sx, 2), y, 0.75, 1.5, 0.3))
        else:
            pieces += _span_pieces(kind, x0, lo, y) + _span_pieces(kind, hi, x1, y)
        through = PASS if kind in ("wall", "hedge", "gate") else BOAR_PASS if kind == "boar" else HAZARD_PASS
        points += [(gx, round(y - through, 2)), (gx, round(y + through, 2))]
    points.append(goal)
    return pieces, points


def coins_on(points, every=2.2, skip_start=1.3, skip_end=2.6):
    """Coin blocks along a hint, about `every` units apart, away from its two ends."""
    out = []
    total = sum(math.dist(points[i], points[i + 1]) for i in range(len(points) - 1))
    d = skip_start
    while d < total - skip_end:
        x, y = at(points, d / total)
        # At a bend two blocks along the way can come close across it: keep them apart.
        if all(max(abs(x - c["CoinBlock"]["position"][0]), abs(y - c["CoinBlock"]["position"][1])) > 0.9 for c in out):
            out.append(coin(round(x, 2), round(y, 2)))
        d += every
    return out


def single(name, gender, kind, start, goal, rows, extra=(), coins=0, guides_on=False):
    pieces, points = lane(-5.0, 5.0, rows, start, goal)
    objs = [dog(gender, *start), home(gender, kind, *goal)] + pieces
    if coins:
        objs += coins_on(points, coins)
    objs += list(extra)
    objs.append(guide("blue" if gender == MALE else "red", points))
    return level(name, objs, guides_on)


def lanes(name, dogs, homes, lane_rows, hedge_top=2.0, coins=0, visits=None):
    """One dog per lane, lanes split by hedges; dogs: (gender, x), homes: (gender, type), both
    left to right; lane_rows: one row list per lane."""
    n = len(dogs)
    width = 10.0 / n
    objs, guides = [], []
    for i in range(n):
        x0, x1 = -5 + i * width, -5 + (i + 1) * width
        cx = round((x0 + x1) / 2, 2)
        # The dog stands under the closed part of its first row, so the straight way is shut.
        first = lane_rows[i][0]
        gap_left = first[1] < cx
        inner0, inner1 = x0 + (0.2 if i else 0), x1 - (0.2 if i < n - 1 else 0)
        default_x = inner1 - 0.75 if gap_left else inner0 + 0.75
        start = (round(dogs[i][1] if dogs[i][1] is not None else default_x, 2), -6.3)
        goal = (cx, 3.8)
        objs.insert(i, dog(dogs[i][0], *start))
        objs.append(home(homes[i][0], homes[i][1], *goal))
        pieces, points = lane(x0 + (0.2 if i else 0), x1 - (0.2 if i < n - 1 else 0), lane_rows[i], start, goal,
                              visits[i] if visits else ())
        objs += pieces
        if coins:
            objs += coins_on(points, coins)
        guides.append(guide(["blue", "red", "green", "yellow"][i], points))
    for i in range(1, n):
        x = -5 + i * width
        objs.append(hedge(round(x, 2), round((-7.0 + hedge_top) / 2, 2), 0.4, round(hedge_top + 7.0, 2)))
    # Dogs first, then homes, then the rest, as the other levels are written.
    dogs_objs = [o for o in objs if "Unit" in o]
    homes_objs = [o for o in objs if "ToiletEditor" in o]
    rest = [o for o in objs if "Unit" not in o and "ToiletEditor" not in o]
    return level(name, dogs_objs + homes_objs + rest + guides)
