"""Small building blocks for writing Woffin level files from Python, and quick geometric checks
that catch most mistakes before the real validator (woffin-levels validate) runs a level.

The checks here are a designer's aid only: they model a walk as the dog's centre moving at
constant speed along the hint's polyline in the fixed walk time, and pieces as boxes. The real
engine, run by woffin-levels validate, has the final word.
"""

import json
import math
import os

WALK_SECONDS = 2.0
DRAW_SPEED = 12.0          # units a second, as the validator's finger
FIELD = [10.8, 19.2]
BACKGROUND = "backgrounds/garden"

MALE, FEMALE, BOTH = "Male", "Female", "Universal"
HOUSE, CABIN = "Toilet", "Cabine"


def dog(gender, x, y):
    return {"Unit": {"gender": gender, "position": [x, y]}}


def home(gender, kind, x, y):
    return {"ToiletEditor": {"gender": gender, "type": kind, "position": [x, y]}}


SCREEN_HALF = 5.4   # the screen's side edges
EDGE = 5.0          # where the play area of every other piece ends


def barrier(x, y, w, h, rotation=0, look="wall"):
    # A barrier that ends at the play area's side reaches on to the screen's edge: a gap there
    # narrower than a dog would let a line through where the way looks shut.
    if not rotation:
        lo, hi = x - w / 2, x + w / 2
        if abs(lo + EDGE) < 0.01:
            lo = -SCREEN_HALF
        if abs(hi - EDGE) < 0.01:
            hi = SCREEN_HALF
        x, w = round((lo + hi) / 2, 3), round(hi - lo, 3)
    b = {"position": [x, y], "size": [w, h]}
    if rotation:
        b["rotation"] = rotation
    b["look"] = look
    return {"Barrier": b}


def hedge(x, y, w, h, rotation=0):
    return barrier(x, y, w, h, rotation, "hedge")


def rock(x, y, size=1.2):
    return {"Rock": {"position": [x, y], "size": size}}


def spikes(x, y, w, h, rotation=0):
    s = {"position": [x, y], "size": [w, h]}
    if rotation:
        s["rotation"] = rotation
    return {"Wall": s}


def coin(x, y):
    return {"CoinBlock": {"position": [x, y]}}


def bee(x0, y0, x1, y1, duration):
    return {"Bee": {"position": [x0, y0], "end": [x1, y1], "duration": duration}}


def car(x0, y0, x1, y1, duration):
    return {"Car": {"position": [x0, y0], "end": [x1, y1], "duration": duration}}


def gates(color, gx, gy, gw, gh, lx, ly, rotation=0):
    gate = {"position": [gx, gy], "size": [gw, gh]}
    if rotation:
        gate["rotation"] = rotation
    return {"Gates": {"color": color, "gate": gate, "lever": {"position": [lx, ly]}}}


def boar(x, y, radius=2.0, speed=1.5, delay=0.3, watch=None):
    wx, wy = watch if watch else (x, y)
    return {"Enemy": {"position": [x, y], "speed": speed, "delaytime": delay,
                      "detector": {"position": [wx, wy], "radius": radius}}}


def guide(color, points, release=None):
    """A hint path; `release` (seconds of the traffic's loop from the level's start) is the moment
    to let a line go whose timing matters: `woffin-levels validate` reports the window to pick it
    from."""
    g = {"color": color, "points": [list(p) for p in points]}
    if release is not None:
        g["release"] = release
    return {"Guide": g}


def level(name, objects, guides_on=False):
    return {"name": name, "_guidesEnabledOnStart": guides_on,
            "field": {"size": FIELD, "background": BACKGROUND}, "objects": objects}


def write(path, lvl):
    with open(path, "w") as f:
        json.dump(lvl, f, indent=2)
        f.write("\n")


# ---- geometry ---------------------------------------------------------------------------------

def _kind(o):
    return next(iter(o))


def _box_distance(px, py, cx, cy, hw, hh, rot):
    """Distance from a point to a rotated box (0 inside)."""
    a = math.radians(rot)
    dx, dy = px - cx, py - cy
    lx = dx * math.cos(a) + dy * math.sin(a)
    ly = -dx * math.sin(a) + dy * math.cos(a)
    ox, oy = max(abs(lx) - hw, 0), max(abs(ly) - hh, 0)
    return math.hypot(ox, oy)


def _length(pts):
    return sum(math.dist(pts[i], pts[i + 1]) for i in range(len(pts) - 1))


def at(pts, f):
    """The point at fraction f of the polyline's length."""
    total = _length(pts)
    want = f * total
    for i in range(len(pts) - 1):
        seg = math.dist(pts[i], pts[i + 1])
        if want <= seg or i == len(pts) - 2:
            t = 0 if seg == 0 else min(want / seg, 1)
            return (pts[i][0] + (pts[i + 1][0] - pts[i][0]) * t, pts[i][1] + (pts[i + 1][1] - pts[i][1]) * t)
        want -= seg
    return tuple(pts[-1])


def obstacles(lvl):
    """(name, kind, cx, cy, half_w, half_h, rotation) of every static box a dog must miss."""
    out = []
    for i, o in enumerate(lvl["objects"]):
        k, v = _kind(o), o[_kind(o)]
        if k == "Rock":
            s = v.get("size", 1.2)
            out.append((f"{i}:Rock", k, *v["position"], s * 0.4, s * 0.325, 0))
        elif k == "Wall":
            out.append((f"{i}:Wall", k, *v["position"], v["size"][0] / 2, v["size"][1] / 2, v.get("rotation", 0)))
        elif k == "Enemy":
            d = v["detector"]
            out.append((f"{i}:Enemy", "Watch", *d["position"], d["radius"], d["radius"], 0))
            out.append((f"{i}:Enemy", k, *v["position"], 0.55, 0.5, 0))
        elif k == "Bee":
            (x0, y0), (x1, y1) = v["position"], v["end"]
            out.append((f"{i}:Bee", k, (x0 + x1) / 2, (y0 + y1) / 2, abs(x1 - x0) / 2 + 0.55, abs(y1 - y0) / 2 + 0.45, 0))
    return out


def check(lvl, timed=()):
    """Problems a designer should fix; `timed` lists object indices whose danger is a matter of
    timing (left to the engine)."""
    problems = []
    objs = lvl["objects"]
    dogs = [o["Unit"] for o in objs if "Unit" in o]
    guides = [o["Guide"]["points"] for o in objs if "Guide" in o]
    if len(dogs) != len(guides):
        problems.append("guides and dogs differ in number")
        return problems
    for d, g in zip(dogs, guides):
        if list(g[0]) != list(d["position"]):
            problems.append(f"guide does not start on dog {d['position']}")
    # Pairwise dog distance during the walk (bodies are 1 x 1 boxes).
    steps = 400
    for i in range(len(guides)):
        for j in range(i + 1, len(guides)):
            worst = min(max(abs(a[0] - b[0]), abs(a[1] - b[1]))
                        for a, b in ((at(guides[i], s / steps), at(guides[j], s / steps)) for s in range(steps + 1)))
            if worst < 1.35:
                problems.append(f"dogs {i} and {j} come within {worst:.2f} (chebyshev)")
    # Static hazards.
    for name, kind, cx, cy, hw, hh, rot in obstacles(lvl):
        if int(name.split(":")[0]) in timed:
            continue
        need = 0.6 if kind == "Watch" else 0.85
        for gi, g in enumerate(guides):
            for s in range(steps + 1):
                p = at(g, s / steps)
                gap = math.dist(p, (cx, cy)) - hw if kind == "Watch" else _box_distance(*p, cx, cy, hw, hh, rot)
                if gap < need:
                    problems.append(f"guide {gi} passes {name} ({kind}) at {p[0]:.2f},{p[1]:.2f}")
                    break
    # Barriers: the drawn line must keep clear of them.
    for i, o in enumerate(objs):
        if "Barrier" in o:
            b = o["Barrier"]
            for gi, g in enumerate(guides):
                for s in range(steps + 1):
                    p = at(g, s / steps)
                    if _box_distance(*p, *b["position"], b["size"][0] / 2, b["size"][1] / 2, b.get("rotation", 0)) < 0.4:
                        problems.append(f"guide {gi} touches barrier {i}")
                        break
    # Gates: some dog must step on the lever before any dog reaches the gate.
    for i, o in enumerate(objs):
        if "Gates" in o:
            gt = o["Gates"]
            lx, ly = gt["lever"]["position"]
            g = gt["gate"]
            opened, hit = 2.0, 2.0
            for s in range(steps + 1):
                f = s / steps
                for path in guides:
                    p = at(path, f)
                    if opened > 1 and max(abs(p[0] - lx), abs(p[1] - ly)) < 0.8:
                        opened = f
                    if hit > 1 and _box_distance(*p, *g["position"], g["size"][0] / 2, g["size"][1] / 2, g.get("rotation", 0)) < 0.6:
                        hit = f
            if hit <= 1 and hit < opened + 0.04:
                problems.append(f"gate {i} reached at {hit:.2f} before its lever opens it at {opened:.2f}")
    # Coin blocks ought to be on some way.
    for i, o in enumerate(objs):
        if "CoinBlock" in o:
            cx, cy = o["CoinBlock"]["position"]
            if all(min(max(abs(at(g, s / 200)[0] - cx), abs(at(g, s / 200)[1] - cy)) for s in range(201)) > 0.5 for g in guides):
                problems.append(f"coin block {i} is off every way")
    return problems


def draw_seconds(lvl):
    return sum(_length(o["Guide"]["points"]) for o in lvl["objects"] if "Guide" in o) / DRAW_SPEED


def _mover_position(kind, v, t):
    (x0, y0), (x1, y1) = v["position"], v["end"]
    d = v["duration"]
    if kind == "Car":
        f = (t % d) / d
    else:  # a swarm flies there and back
        f = (t % (2 * d)) / d
        f = f if f <= 1 else 2 - f
    return x0 + (x1 - x0) * f, y0 + (y1 - y0) * f


def timing(lvl, overheads=(0.0, 0.1, 0.2, 0.3)):
    """For every bee and car: the least distance from a walking dog's centre to the mover's box,
    for the walk starting when the hints are drawn plus each of `overheads` seconds."""
    objs = lvl["objects"]
    guides = [o["Guide"]["points"] for o in objs if "Guide" in o]
    start = draw_seconds(lvl)
    result = {}
    for i, o in enumerate(objs):
        k = _kind(o)
        if k not in ("Car", "Bee"):
            continue
        v = o[k]
        (x0, y0), (x1, y1) = v["position"], v["end"]
        ang = math.degrees(math.atan2(y1 - y0, x1 - x0))
        hw, hh = (1.0, 0.5) if k == "Car" else (0.55, 0.45)
        if k == "Bee":
            ang = 0
        worst = 99
        for extra in overheads:
            for s in range(401):
                f = s / 400
                t = start + extra + WALK_SECONDS * f
                mx, my = _mover_position(k, v, t)
                for g in guides:
                    p = at(g, f)
                    worst = min(worst, _box_distance(*p, mx, my, hw, hh, ang))
        result[i] = worst
    return result
