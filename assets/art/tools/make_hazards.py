#!/usr/bin/env python3
"""Writes the pictures of hazards (assets/art/hazards) and props (assets/art/props), and the
chasing enemy's rig, in the style of docs/art-style.md: flat shapes, one ink outline, round joins.
Run from anywhere: python3 assets/art/tools/make_hazards.py"""

import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))  # assets/art
INK = "#3b2a2f"
LINE = 5
STONE, STONE_LIGHT, STONE_JOINT = "#a7a9c4", "#c5c7dc", "#7d7fa0"
GOLD, GOLD_DARK, RED, GREEN = "#ffc93c", "#e0a020", "#ff5f6d", "#36c275"
BLUE, BLUE_DARK = "#4f8df5", "#2f63c4"
WOOD, WOOD_DARK, WOOD_DEEP = "#f2c27b", "#c98d4a", "#8a5a32"
BOAR, BOAR_LIGHT, BOAR_DARK, SNOUT = "#b85a3e", "#d9805a", "#7a3526", "#f59a8a"
RED_DEEP, ASPHALT, ROAD_LINE, ROUTE = "#c7303f", "#6f6a72", "#d9d4cf", "#b07a12"
# The mark a gate and its lever share, one shape and colour per pair colour.
PAIR_MARKS = {
    "red": '<circle cx="50" cy="50" r="30" {ink}/>',
    "blue": '<rect x="22" y="22" width="56" height="56" rx="6" {ink}/>',
    "yellow": '<path d="M50 16 L84 78 H16 Z" {ink}/>',
    "green": '<path d="M50 12 L61 38 L89 39 L67 57 L75 85 L50 69 L25 85 L33 57 L11 39 L39 38 Z" {ink}/>',
}
PAIR_COLOURS = {"red": "#e8413a", "blue": "#2f6fe0", "yellow": "#f3c623", "green": "#34a853"}


def ink(fill, width=LINE, extra=""):
    return (f'fill="{fill}" stroke="{INK}" stroke-width="{width}" '
            f'stroke-linejoin="round" stroke-linecap="round"{extra}')


def svg(w, h, inner):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'{inner}\n</svg>\n')


def write(rel, text):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


# ---- hazards -------------------------------------------------------------------------------

def bang():
    points = []
    import math
    for i in range(16):
        r = 80 if i % 2 == 0 else 48
        a = math.pi * 2 * i / 16
        points.append(f"{85 + r * math.cos(a):.1f},{85 + r * math.sin(a):.1f}")
    inner = []
    for i in range(12):
        r = 52 if i % 2 == 0 else 30
        a = math.pi * 2 * i / 12 + 0.3
        inner.append(f"{85 + r * math.cos(a):.1f},{85 + r * math.sin(a):.1f}")
    return svg(170, 170,
               f'<polygon points="{" ".join(points)}" {ink("#ff8a3c")}/>'
               f'<polygon points="{" ".join(inner)}" fill="{GOLD}"/>'
               f'<circle cx="85" cy="85" r="18" fill="#fff6e0" opacity="0.9"/>')


def bee(cx, cy, s=1.0):
    def p(x, y):
        return f"{cx + x * s:.1f},{cy + y * s:.1f}"
    wing = ink("#ffffff", 3, ' opacity="0.85"')
    return (f'<ellipse cx="{cx - 4 * s}" cy="{cy - 16 * s}" rx="{10 * s}" ry="{13 * s}" {wing}/>'
            f'<ellipse cx="{cx + 8 * s}" cy="{cy - 16 * s}" rx="{9 * s}" ry="{12 * s}" {wing}/>'
            f'<ellipse cx="{cx}" cy="{cy}" rx="{22 * s}" ry="{15 * s}" {ink(GOLD, 4)}/>'
            f'<path d="M{p(-7, -13)} Q{p(-10, 0)} {p(-7, 13)} M{p(4, -14)} Q{p(1, 0)} {p(4, 14)}" fill="none" stroke="{INK}" stroke-width="{5 * s:.1f}" stroke-linecap="round"/>'
            f'<circle cx="{cx + 15 * s}" cy="{cy - 3 * s}" r="{3 * s}" fill="{INK}"/>'
            f'<path d="M{p(-22, 0)} L{p(-30, 2)}" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>')


def bee_swarm():
    trail = (f'<path d="M20 100 Q50 60 75 92 T130 70" fill="none" stroke="{INK}" stroke-width="3" '
             f'stroke-dasharray="2 9" stroke-linecap="round" opacity="0.6"/>')
    return svg(150, 130, trail + bee(45, 45, 1.0) + bee(105, 40, 0.85) + bee(80, 95, 0.95))


def car():
    return svg(230, 135,
               f'<path d="M14 96 V72 Q14 58 30 56 L62 52 L86 22 Q92 14 104 14 H156 Q168 14 174 24 L192 52 L206 56 Q220 60 220 76 V96 Q220 104 212 104 H22 Q14 104 14 96 Z" {ink(RED)}/>'
               f'<path d="M94 28 Q98 24 104 24 H126 V52 H76 Z" {ink("#d3e5ff", 4)}/>'
               f'<path d="M136 24 H154 Q162 24 166 30 L180 52 H136 Z" {ink("#d3e5ff", 4)}/>'
               f'<path d="M24 66 H206" stroke="#ff9aa3" stroke-width="6" stroke-linecap="round"/>'
               f'<rect x="198" y="64" width="16" height="12" rx="4" {ink(GOLD, 3)}/>'
               f'<rect x="16" y="66" width="10" height="10" rx="3" fill="#c94050"/>'
               f'<circle cx="60" cy="104" r="22" {ink(INK)}/><circle cx="60" cy="104" r="9" fill="{STONE_LIGHT}"/>'
               f'<circle cx="172" cy="104" r="22" {ink(INK)}/><circle cx="172" cy="104" r="9" fill="{STONE_LIGHT}"/>')


def rock():
    return svg(120, 102,
               f'<path d="M12 84 Q6 62 20 44 Q30 18 58 12 Q86 8 100 30 Q116 50 110 76 Q106 94 84 96 H30 Q14 96 12 84 Z" {ink(STONE)}/>'
               f'<path d="M28 44 Q36 26 56 22 Q72 20 80 28 Q62 30 50 40 Q40 48 28 44 Z" fill="{STONE_LIGHT}"/>'
               f'<path d="M62 58 L74 70 L70 84 M40 70 L50 78" fill="none" stroke="{STONE_JOINT}" stroke-width="4" stroke-linecap="round"/>'
               f'<ellipse cx="86" cy="46" rx="6" ry="4" fill="#ffffff" opacity="0.7"/>')


def shadow():
    return svg(140, 40, f'<ellipse cx="70" cy="20" rx="66" ry="16" fill="{INK}" opacity="0.22"/>')


# The watch at its real radius: the picture's outer edge is the circle a dog must not enter, with
# a solid rim a player sees at once and a dashed white ring inside it.
def watch_zone():
    return svg(200, 200,
               f'<circle cx="100" cy="100" r="99" fill="{RED}" opacity="0.16"/>'
               f'<circle cx="100" cy="100" r="96.5" fill="none" stroke="{RED_DEEP}" stroke-width="5" opacity="0.9"/>'
               f'<circle cx="100" cy="100" r="90" fill="none" stroke="#ffffff" stroke-width="2.5" '
               f'stroke-dasharray="8 10" opacity="0.7"/>')


# A tile of a car's road, laid end to end along the drive: asphalt between ink kerbs, pale edge
# lines, one dash of the middle line.
def road():
    return svg(100, 100,
               f'<rect x="0" y="6" width="100" height="88" fill="{ASPHALT}"/>'
               f'<rect x="0" y="2" width="100" height="8" fill="{INK}"/><rect x="0" y="90" width="100" height="8" fill="{INK}"/>'
               f'<rect x="0" y="12" width="100" height="4" fill="{ROAD_LINE}"/><rect x="0" y="84" width="100" height="4" fill="{ROAD_LINE}"/>'
               f'<rect x="22" y="46" width="56" height="8" rx="4" fill="#f4f1ee"/>')


# A tile of a swarm's route: a pale gold band with dashed edges and a dot in the middle.
def bee_route():
    return svg(100, 100,
               f'<rect x="0" y="8" width="100" height="84" fill="{GOLD}" opacity="0.22"/>'
               f'<path d="M6 8 H40 M60 8 H94 M6 92 H40 M60 92 H94" stroke="{ROUTE}" stroke-width="6" '
               f'stroke-linecap="round" opacity="0.8"/>'
               f'<circle cx="50" cy="50" r="6" fill="{ROUTE}" opacity="0.55"/>')


# The chasing enemy: a grumpy wild boar seen from the side, facing right, as a rig of parts.
def boar_body():
    return svg(116, 76,
               f'<ellipse cx="58" cy="40" rx="52" ry="31" {ink(BOAR)}/>'
               f'<ellipse cx="64" cy="52" rx="34" ry="13" fill="{BOAR_LIGHT}"/>'
               f'<path d="M22 18 L28 8 L34 16 L42 5 L48 14 L56 4 L62 13 L70 6 L74 14" {ink(BOAR_DARK, 4)}/>')


def boar_head():
    return svg(80, 72,
               f'<path d="M16 14 L8 2 L30 10 Z" {ink(BOAR_DARK, 4)}/>'
               f'<circle cx="32" cy="38" r="27" {ink(BOAR)}/>'
               f'<ellipse cx="60" cy="46" rx="14" ry="12" {ink(SNOUT, 4)}/>'
               f'<circle cx="57" cy="44" r="2.6" fill="{INK}"/><circle cx="65" cy="44" r="2.6" fill="{INK}"/>'
               f'<path d="M46 58 Q50 68 58 64" {ink("#fff1dc", 3)}/>'
               f'<ellipse cx="40" cy="30" rx="6" ry="7" fill="#ffffff" stroke="{INK}" stroke-width="3"/>'
               f'<circle cx="42" cy="31" r="3.4" fill="{INK}"/>'
               f'<path d="M30 19 L50 25" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>')


def boar_leg(fill):
    return svg(24, 40,
               f'<rect x="3" y="3" width="18" height="34" rx="8" {ink(fill)}/>'
               f'<path d="M5 30 H19" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>')


def boar_tail():
    return svg(32, 32, f'<path d="M26 20 Q6 26 10 12 Q14 2 20 10" fill="none" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>')


def boar_rig():
    def slot(name, bone, x, y, w, h):
        return {"name": name, "bone": bone, "picture": name,
                "pictures": {name: {"file": f"{name}.svg", "x": x, "y": y, "width": w, "height": h}}}

    def keys(kind, values, duration):
        step = duration / (len(values) - 1)
        if kind == "rotate":
            return [{"time": round(i * step, 4), "angle": v} for i, v in enumerate(values)]
        return [{"time": round(i * step, 4), "x": 0, "y": v} for i, v in enumerate(values)]

    legs = {"leg_front_near": (28, -28), "leg_back_far": (28, -28), "leg_front_far": (-28, 28), "leg_back_near": (-28, 28)}
    run = {name: {"rotate": keys("rotate", [a, b, a], 0.3)} for name, (a, b) in legs.items()}
    run["body"] = {"translate": keys("translate", [0, 0.06, 0, 0.06, 0], 0.3), "rotate": keys("rotate", [-3, 3, -3], 0.3)}
    run["head"] = {"rotate": keys("rotate", [-4, 4, -4], 0.3)}
    run["tail"] = {"rotate": keys("rotate", [20, -20, 20], 0.3)}
    idle = {"body": {"translate": keys("translate", [0, 0.025, 0], 1.4)},
            "head": {"rotate": keys("rotate", [0, -4, 0], 1.4)},
            "tail": {"rotate": keys("rotate", [0, 12, 0, -12, 0], 1.4)}}
    return {
        "name": "enemy",
        "size": {"width": 1.5, "height": 1.2},
        "bones": [
            {"name": "root", "parent": None, "x": 0.0, "y": -0.55},
            {"name": "body", "parent": "root", "x": 0.0, "y": 0.58},
            {"name": "tail", "parent": "body", "x": -0.52, "y": 0.12},
            {"name": "leg_back_far", "parent": "root", "x": -0.24, "y": 0.36},
            {"name": "leg_front_far", "parent": "root", "x": 0.3, "y": 0.36},
            {"name": "leg_back_near", "parent": "root", "x": -0.32, "y": 0.34},
            {"name": "leg_front_near", "parent": "root", "x": 0.22, "y": 0.34},
            {"name": "head", "parent": "body", "x": 0.42, "y": 0.12},
        ],
        "slots": [
            slot("tail", "tail", -0.1, 0.05, 0.32, 0.32),
            {"name": "leg_back_far", "bone": "leg_back_far", "picture": "leg_far",
             "pictures": {"leg_far": {"file": "leg_far.svg", "x": 0, "y": -0.16, "width": 0.24, "height": 0.4}}},
            {"name": "leg_front_far", "bone": "leg_front_far", "picture": "leg_far",
             "pictures": {"leg_far": {"file": "leg_far.svg", "x": 0, "y": -0.16, "width": 0.24, "height": 0.4}}},
            slot("body", "body", 0, 0, 1.16, 0.76),
            {"name": "leg_back_near", "bone": "leg_back_near", "picture": "leg",
             "pictures": {"leg": {"file": "leg.svg", "x": 0, "y": -0.16, "width": 0.24, "height": 0.4}}},
            {"name": "leg_front_near", "bone": "leg_front_near", "picture": "leg",
             "pictures": {"leg": {"file": "leg.svg", "x": 0, "y": -0.16, "width": 0.24, "height": 0.4}}},
            slot("head", "head", 0.14, 0.02, 0.8, 0.72),
        ],
        "animations": {"idle": {"duration": 1.4, "bones": idle}, "run": {"duration": 0.3, "bones": run}},
    }


# ---- props ---------------------------------------------------------------------------------
# Gates are drawn in light tones: the game tints them with the pair's colour.

def gate():
    bars = "".join(f'<rect x="{x}" y="10" width="14" height="40" rx="6" {ink("#f4f1ee", 4)}/>' for x in range(26, 280, 34))
    return svg(300, 60,
               f'<rect x="4" y="4" width="292" height="52" rx="12" {ink("#e4e0dc")}/>' + bars +
               f'<rect x="4" y="24" width="292" height="12" rx="6" {ink("#ffffff", 4)}/>')


def lever(knob):
    return svg(95, 95,
               f'<rect x="12" y="58" width="71" height="28" rx="10" {ink(STONE)}/>'
               f'<rect x="18" y="62" width="59" height="8" rx="4" fill="{STONE_LIGHT}"/>'
               f'<path d="M47 66 L66 20" stroke="{INK}" stroke-width="11" stroke-linecap="round"/>'
               f'<path d="M47 66 L66 20" stroke="{WOOD_DARK}" stroke-width="5" stroke-linecap="round"/>'
               f'<circle cx="67" cy="18" r="13" {ink(knob)}/>'
               f'<circle cx="63" cy="14" r="4" fill="#ffffff" opacity="0.7"/>')


def spikes():
    teeth = "".join(f'<path d="M{x} 58 L{x + 11} 16 L{x + 22} 58 Z" {ink(STONE_LIGHT, 4)}/>' for x in range(6, 80, 22))
    tips = "".join(f'<path d="M{x + 7} 30 L{x + 11} 16 L{x + 15} 30 Z" fill="{RED}"/>' for x in range(6, 80, 22))
    return svg(100, 100,
               f'<rect x="4" y="54" width="92" height="40" rx="8" {ink(WOOD_DARK)}/>'
               f'<path d="M12 74 H88" stroke="{WOOD_DEEP}" stroke-width="4" stroke-linecap="round"/>' + teeth + tips)


def coin(cx, cy, r):
    return (f'<circle cx="{cx}" cy="{cy}" r="{r}" {ink(GOLD, 4)}/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r * 0.62:.1f}" fill="none" stroke="{GOLD_DARK}" stroke-width="4"/>'
            f'<path d="M{cx} {cy - r * 0.35:.1f} V{cy + r * 0.35:.1f}" stroke="{GOLD_DARK}" stroke-width="5" stroke-linecap="round"/>')


def coin_block():
    return svg(95, 95,
               f'<rect x="4" y="4" width="87" height="87" rx="14" {ink(GOLD_DARK)}/>'
               f'<rect x="12" y="12" width="71" height="71" rx="10" fill="{GOLD}"/>' + coin(47.5, 47.5, 22) +
               f'<path d="M18 30 Q20 18 32 17" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity="0.75"/>')


def star4(cx, cy, r, fill):
    return (f'<path d="M{cx} {cy - r} Q{cx + r * 0.2:.1f} {cy - r * 0.2:.1f} {cx + r} {cy} Q{cx + r * 0.2:.1f} {cy + r * 0.2:.1f} {cx} {cy + r} '
            f'Q{cx - r * 0.2:.1f} {cy + r * 0.2:.1f} {cx - r} {cy} Q{cx - r * 0.2:.1f} {cy - r * 0.2:.1f} {cx} {cy - r} Z" {ink(fill, 2.5)}/>')


def coin_sparkle():
    return svg(120, 120, coin(60, 62, 24) + star4(22, 26, 14, "#ffffff") + star4(98, 30, 11, GOLD) +
               star4(96, 96, 13, "#ffffff") + star4(24, 92, 9, GOLD))


def pair_mark(colour):
    shape = PAIR_MARKS[colour].format(ink=ink(PAIR_COLOURS[colour], 6))
    return svg(100, 100, f'<circle cx="50" cy="50" r="46" fill="#ffffff" stroke="{INK}" stroke-width="{LINE}"/>{shape}')


def main():
    write("hazards/bang.svg", bang())
    write("hazards/bee_swarm.svg", bee_swarm())
    write("hazards/car.svg", car())
    write("hazards/rock.svg", rock())
    write("hazards/shadow.svg", shadow())
    write("hazards/watch_zone.svg", watch_zone())
    write("hazards/road.svg", road())
    write("hazards/bee_route.svg", bee_route())
    write("hazards/enemy/body.svg", boar_body())
    write("hazards/enemy/head.svg", boar_head())
    write("hazards/enemy/leg.svg", boar_leg(BOAR))
    write("hazards/enemy/leg_far.svg", boar_leg(BOAR_DARK))
    write("hazards/enemy/tail.svg", boar_tail())
    write("hazards/enemy/rig.json", json.dumps(boar_rig(), indent=1) + "\n")
    write("props/gate.svg", gate())
    write("props/lever_blue.svg", lever(BLUE))
    write("props/lever_red.svg", lever(RED))
    write("props/spikes.svg", spikes())
    write("props/coin_block.svg", coin_block())
    write("props/coin_sparkle.svg", coin_sparkle())
    for colour in PAIR_MARKS:
        write(f"props/pair_{colour}.svg", pair_mark(colour))


if __name__ == "__main__":
    main()
