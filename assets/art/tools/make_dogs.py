#!/usr/bin/env python3
"""Writes the dog rigs: one SVG file per body part and a rig.json per skin.

Parts are drawn in the dog's own frame (SVG units, 100 = 1 world unit, origin on the ground
between the paws, y down as in SVG) and each file is cropped to its part. In rig.json the origin
is the middle of the dog, 0.85 units above the ground (the root bone sits on the ground below
it), so that a dog placed at a point is centred on it. rig.json gives every
bone (pivot, parent), every slot (draw order, bone, picture, where the picture sits) and the
animations "idle", "move", "win" and "khoc". Edit the shapes or the palette here and run

    python3 assets/art/tools/make_dogs.py

to rewrite assets/art/dogs/. The style rules are in docs/art-style.md.
"""

import json
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "dogs")

INK = "#3b2a2f"   # the outline colour of every picture
LINE = 5          # outline width in SVG units (0.05 world units)
UNITS = 100.0     # SVG units per world unit
CENTRE = 0.85     # height of the dog's middle above the ground: the rig's origin, in world units

SKINS = {
    "male_0": {
        "fur": "#eba75f", "fur_far": "#c98646", "patch": "#b86f34", "cream": "#fff1dc",
        "collar": "#3d7bf5", "tag": "#ffc93c", "female": False,
    },
    "female_0": {
        "fur": "#fbf2e8", "fur_far": "#dccbbd", "patch": "#e3a983", "cream": "#ffffff",
        "collar": "#ff6fa5", "tag": "#ffc93c", "female": True,
    },
}

# The shop's breeds. Beyond the palette each names its shapes (missing keys keep the first dogs'
# shapes): "ears" (flop, long, prick, curly, small), "tail" (wag, thin, curl, pom, stub, plume),
# "wear" (males: collar, wide, bandana, bowtie, scarf; females: bow, flower, tiara, drawn in the bow
# slot), "marks" (spots, saddle, blaze, wrinkles, curls, fluff or none), "legs" for white socks,
# "snout" for a mask, "long" for extra body length behind the front legs. Males wear blue, females
# pink, on the collar and on the head, so a dog reads its gender without the home's badge.
BLUE, PINK = "#3d7bf5", "#ff6fa5"
SPOT = "#4a3f44"
BREEDS = {
    "male_1": {  # Dalmatian
        "fur": "#fdfbf7", "fur_far": "#dcd6d2", "patch": SPOT, "cream": "#ffffff", "collar": BLUE,
        "tag": "#ffc93c", "female": False, "ears": "flop", "tail": "thin", "wear": "wide", "marks": "spots",
    },
    "female_1": {  # Poodle
        "fur": "#f6b77c", "fur_far": "#d9925a", "patch": "#e99c5e", "cream": "#ffe2c4", "collar": PINK,
        "tag": "#ffc93c", "female": True, "ears": "curly", "tail": "pom", "wear": "bow", "marks": "curls",
    },
    "male_2": {  # Beagle
        "fur": "#d9904b", "fur_far": "#b4733a", "patch": "#8f5328", "cream": "#ffffff", "collar": BLUE,
        "tag": "#ffc93c", "female": False, "ears": "long", "tail": "wag", "wear": "bandana", "marks": "saddle",
        "legs": ("#fdf8f0", "#dcd3c8"),
    },
    "female_2": {  # Corgi
        "fur": "#f39a45", "fur_far": "#cf7a2e", "patch": "#f39a45", "cream": "#ffffff", "collar": PINK,
        "tag": "#ffc93c", "female": True, "ears": "prick", "tail": "stub", "wear": "flower", "marks": "blaze",
        "legs": ("#fdf8f0", "#dcd3c8"), "ear_inner": "#ffc9b0",
    },
    "male_3": {  # Pug
        "fur": "#ecc993", "fur_far": "#c9a46e", "patch": "#5a4a4f", "cream": "#f8e3bf", "collar": BLUE,
        "tag": "#ffc93c", "female": False, "ears": "small", "tail": "curl", "wear": "bowtie", "marks": "wrinkles",
        "snout": "#6e5c5e",
    },
    "female_3": {  # Samoyed
        "fur": "#ffffff", "fur_far": "#dfdbe4", "patch": "#ffffff", "cream": "#ffffff", "collar": PINK,
        "tag": "#ffc93c", "female": True, "ears": "prick", "tail": "plume", "wear": "tiara", "marks": "fluff",
        "ear_inner": "#ffd3e1",
    },
    "male_4": {  # Dachshund
        "fur": "#c2622e", "fur_far": "#97461d", "patch": "#86391a", "cream": "#e7a070", "collar": BLUE,
        "tag": "#ffc93c", "female": False, "ears": "long", "tail": "thin", "wear": "scarf", "marks": "none",
        "long": 14,
    },
    "female_4": {  # Labrador
        "fur": "#5d5159", "fur_far": "#463c43", "patch": "#4a4047", "cream": "#7c6d75", "collar": PINK,
        "tag": "#ffc93c", "female": True, "ears": "flop", "tail": "thin", "wear": "bow", "marks": "none",
    },
}
SKINS.update(BREEDS)


def stroke(fill, extra=""):
    return f'fill="{fill}" stroke="{INK}" stroke-width="{LINE}" stroke-linejoin="round" stroke-linecap="round"{extra}'


# Each part: (bone, bbox in dog frame [x0, y0, x1, y1], svg body builder(palette)).
def leg(cx, colour, spot=None):
    return (f'<rect x="{cx - 10}" y="-46" width="20" height="42" rx="10" {stroke(colour)}/>'
            + (f'<ellipse cx="{cx - 2}" cy="-30" rx="5" ry="4.5" fill="{spot}"/>' if spot else "") +
            f'<ellipse cx="{cx + 3}" cy="-6" rx="13" ry="7.5" {stroke(colour)}/>'
            f'<path d="M{cx + 1} -9 v-4 M{cx + 7} -9 v-4" fill="none" stroke="{INK}" stroke-width="2.5" stroke-linecap="round"/>')


def puffs(circles, fill):
    """A fluffy clump: ink discs under slightly smaller fur discs, so the clump has one outline."""
    return ("".join(f'<circle cx="{x}" cy="{y}" r="{r + LINE / 2}" fill="{INK}"/>' for x, y, r in circles)
            + "".join(f'<circle cx="{x}" cy="{y}" r="{r - LINE / 2}" fill="{fill}"/>' for x, y, r in circles))


def clipped(name, outline, marks):
    """Marks painted inside a shape (spots, a saddle), then the shape's outline again on top."""
    if not marks:
        return ""
    return (f'<clipPath id="{name}"><path d="{outline}"/></clipPath><g clip-path="url(#{name})">{marks}</g>'
            f'<path d="{outline}" fill="none" stroke="{INK}" stroke-width="{LINE}" stroke-linejoin="round"/>')


def tail(p):
    kind = p.get("tail", "wag")
    if kind == "thin":
        return f'<path d="M-40 -64 C-56 -66 -66 -80 -70 -100 C-71 -106 -64 -108 -62 -102 C-58 -86 -50 -78 -36 -74 Z" {stroke(p["fur"])}/>'
    if kind == "curl":
        return (f'<path d="M-44 -66 C-52 -74 -52 -84 -46 -90 L-32 -80 Z" {stroke(p["fur"])}/>'
                f'<circle cx="-42" cy="-94" r="14" {stroke(p["fur"])}/>'
                f'<path d="M-42 -100 A6 6 0 1 1 -48 -93" fill="none" stroke="{p["fur_far"]}" stroke-width="3.5" stroke-linecap="round"/>')
    if kind == "pom":
        return (f'<path d="M-40 -64 C-52 -68 -60 -80 -62 -94 C-62 -100 -56 -100 -55 -95 C-52 -84 -46 -78 -36 -74 Z" {stroke(p["fur"])}/>'
                + puffs([(-60, -100, 12), (-68, -94, 8), (-54, -108, 8)], p["fur"]))
    if kind == "stub":
        return f'<path d="M-42 -64 C-52 -64 -60 -72 -58 -80 C-54 -86 -44 -82 -36 -74 Z" {stroke(p["fur"])}/>'
    if kind == "plume":
        return puffs([(-42, -74, 10), (-52, -86, 12), (-48, -100, 12), (-34, -106, 11), (-22, -100, 9)], p["fur"])
    return (f'<path d="M-40 -62 C-58 -64 -70 -78 -72 -100 C-73 -108 -62 -110 -60 -102 '
            f'C-58 -88 -50 -80 -36 -76 Z" {stroke(p["fur"])}/>'
            f'<path d="M-70 -100 C-71 -106 -63 -108 -61 -102 C-61 -99 -68 -96 -70 -100 Z" fill="{p["cream"]}"/>')


def body_outline(back):
    return (f'M{back} -52 C{back} -74 {back + 18} -82 -2 -82 C28 -82 44 -72 44 -52 '
            f'C44 -32 28 -26 -2 -26 C{back + 16} -26 {back} -32 {back} -52 Z')


BODY_MARKS = {
    "spots": lambda p: "".join(f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="{SPOT}"/>' for x, y, rx, ry in
                               ((-30, -66, 8, 6.5), (-8, -46, 6, 5), (14, -70, 6, 5), (-40, -40, 5, 4.5), (30, -46, 4.5, 4),
                                (-10, -76, 4, 3.5))),
    "saddle": lambda p: f'<path d="M-52 -90 H26 C26 -70 8 -60 -12 -60 C-30 -60 -44 -64 -52 -68 Z" fill="{SPOT}"/>',
    "curls": lambda p: "".join(f'<path d="M{x - 5} {y} a5 5 0 1 1 5 5" fill="none" stroke="{p["fur_far"]}" stroke-width="3" stroke-linecap="round"/>'
                               for x, y in ((-30, -66), (-10, -72), (10, -66), (-36, -46), (24, -56))),
    "fluff": lambda p: "".join(f'<path d="M{x} {y} q4 6 8 0 q4 6 8 0" fill="none" stroke="{p["fur_far"]}" stroke-width="3" stroke-linecap="round"/>'
                               for x, y in ((-38, -60), (-14, -70), (-30, -42))),
}


def body(p):
    back = -48 - p.get("long", 0)
    marks = p.get("marks")
    if marks is None:
        return (f'<path d="M-48 -52 C-48 -74 -30 -82 -2 -82 C28 -82 44 -72 44 -52 '
                f'C44 -32 28 -26 -2 -26 C-32 -26 -48 -32 -48 -52 Z" {stroke(p["fur"])}/>'
                f'<path d="M-20 -30 C-10 -44 18 -46 36 -36 C28 -28 14 -27 -2 -27 C-10 -27 -16 -28 -20 -30 Z" fill="{p["cream"]}"/>'
                + (f'<path d="M-38 -70 C-30 -80 -14 -80 -8 -72 C-12 -62 -30 -60 -38 -70 Z" fill="{p["patch"]}"/>'
                   if not p["female"] else ""))
    outline = body_outline(back)
    belly = f'<path d="M-20 -30 C-10 -44 18 -46 36 -36 C28 -28 14 -27 -2 -27 C-10 -27 -16 -28 -20 -30 Z" fill="{p["cream"]}"/>'
    return (f'<path d="{outline}" {stroke(p["fur"])}/>'
            + clipped("fur", outline, BODY_MARKS[marks](p) if marks in BODY_MARKS else "") + belly)


def collar_band(p):
    return f'<path d="M12 -88 C20 -80 28 -70 32 -58 L22 -54 C18 -66 10 -76 3 -82 Z" {stroke(p["collar"])}/>'


def collar(p):
    wear = p.get("wear", "collar")
    ruff = (puffs([(20, -80, 10), (28, -66, 11), (30, -50, 10)], p["fur"]) if p.get("marks") == "fluff" else "")
    if wear == "bandana":
        return (collar_band(p) +
                f'<path d="M10 -78 C18 -72 28 -62 34 -52 C28 -44 20 -38 12 -36 C10 -50 8 -64 10 -78 Z" {stroke(p["collar"])}/>'
                f'<circle cx="18" cy="-58" r="3" fill="#ffffff" opacity="0.8"/><circle cx="16" cy="-46" r="2.5" fill="#ffffff" opacity="0.8"/>'
                f'<circle cx="25" cy="-51" r="2.5" fill="#ffffff" opacity="0.8"/>')
    if wear == "bowtie":
        return (collar_band(p) +
                f'<path d="M28 -58 L14 -66 C10 -58 10 -48 14 -42 Z" {stroke(p["collar"])}/>'
                f'<path d="M28 -58 L42 -66 C46 -58 46 -48 42 -42 Z" {stroke(p["collar"])}/>'
                f'<rect x="22" y="-62" width="12" height="10" rx="4" {stroke(p["collar"])}/>'
                f'<path d="M16 -60 Q18 -62 20 -61" fill="none" stroke="#ffffff" stroke-width="2.5" stroke-linecap="round" opacity="0.7"/>')
    if wear == "scarf":
        return (f'<path d="M10 -92 C22 -84 34 -72 40 -56 L22 -48 C16 -62 8 -74 -2 -80 Z" {stroke(p["collar"])}/>'
                f'<path d="M34 -58 C40 -50 44 -40 46 -30 L34 -26 C34 -36 30 -46 26 -52 Z" {stroke(p["collar"])}/>'
                f'<path d="M8 -82 C20 -74 28 -64 33 -54" fill="none" stroke="#a9cbff" stroke-width="4" stroke-linecap="round"/>'
                f'<path d="M36 -30 L36 -24 M41 -31 L42 -25" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>')
    if wear == "wide":
        return (f'<path d="M10 -92 C22 -82 32 -70 38 -54 L24 -48 C18 -62 10 -74 0 -82 Z" {stroke(p["collar"])}/>'
                f'<path d="M8 -84 C18 -76 26 -66 31 -54" fill="none" stroke="#a9cbff" stroke-width="3.5" stroke-linecap="round"/>'
                f'<circle cx="34" cy="-42" r="8" {stroke(p["tag"])}/>')
    return (ruff + f'<path d="M12 -88 C20 -80 28 -70 32 -58 L22 -54 C18 -66 10 -76 3 -82 Z" {stroke(p["collar"])}/>'
            f'<circle cx="28" cy="-48" r="7" {stroke(p["tag"])}/>')


HEAD_CIRCLE = "M2 -108 A38 38 0 1 1 78 -108 A38 38 0 1 1 2 -108 Z"
HEAD_MARKS = {
    "spots": lambda p: "".join(f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="{SPOT}"/>' for x, y, rx, ry in
                               ((30, -130, 6, 5), (16, -102, 5, 4.5), (50, -84, 4, 3.5))),
    "saddle": lambda p: f'<path d="M48 -150 C46 -130 50 -116 60 -104 L40 -104 C36 -118 36 -136 40 -150 Z" fill="#ffffff"/>',
    "blaze": lambda p: (f'<path d="M48 -150 C46 -132 50 -118 58 -106 L40 -104 C38 -120 38 -136 42 -150 Z" fill="#ffffff"/>'
                        f'<ellipse cx="62" cy="-78" rx="30" ry="14" fill="#ffffff"/>'),
    "wrinkles": lambda p: (f'<path d="M44 -136 Q52 -140 60 -136 M42 -128 Q51 -133 62 -128" fill="none" stroke="{p["fur_far"]}" stroke-width="3.5" stroke-linecap="round"/>'
                           f'<path d="M60 -108 C56 -104 56 -92 62 -86 L100 -86 L100 -116 Z" fill="{p["snout"]}"/>'),
    "fluff": lambda p: puffs([(12, -90, 9), (20, -78, 9)], p["fur"]),
}


def head(p):
    marks = p.get("marks")
    if marks is None:
        patch = ("" if p["female"] else
                 f'<path d="M22 -134 C36 -142 52 -138 56 -126 C48 -118 32 -120 22 -134 Z" fill="{p["patch"]}"/>')
    else:
        patch = clipped("face", HEAD_CIRCLE, HEAD_MARKS[marks](p) if marks in HEAD_MARKS else "")
    topknot = (puffs([(22, -140, 12), (36, -148, 13), (52, -146, 11)], p["fur"]) if p.get("ears") == "curly" else "")
    return (topknot + f'<circle cx="40" cy="-108" r="38" {stroke(p["fur"])}/>'
            + patch +
            f'<ellipse cx="74" cy="-95" rx="25" ry="17" {stroke(p.get("snout", p["cream"]))}/>'
            f'<ellipse cx="94" cy="-103" rx="9.5" ry="7.5" fill="{INK}"/>'
            f'<ellipse cx="92" cy="-106" rx="3.5" ry="2.2" fill="#ffffff" opacity="0.8"/>')


# Ear shapes: kind -> (near ear builder, its bbox, far ear builder, its bbox), in the dog frame.
def prick_near(p):
    return (f'<path d="M10 -130 C8 -148 12 -164 20 -176 C30 -168 38 -156 42 -140 Z" {stroke(p["fur"])}/>'
            f'<path d="M17 -138 C16 -150 18 -160 21 -166 C26 -160 30 -152 32 -142 Z" fill="{p["ear_inner"]}"/>')


def prick_far(p):
    return f'<path d="M40 -142 C44 -156 52 -168 62 -174 C66 -162 66 -150 62 -136 Z" {stroke(p["fur_far"])}/>'


EARS = {
    "flop": (lambda p: ear_near(p), (-4, -146, 38, -82), lambda p: ear_far(p), (38, -160, 76, -122)),
    "long": (lambda p: f'<path d="M20 -140 C4 -138 -4 -118 -2 -92 C0 -76 14 -72 20 -82 C28 -98 32 -124 32 -136 Z" {stroke(p["patch"])}/>',
             (-10, -146, 38, -68), lambda p: ear_far(p), (38, -160, 76, -122)),
    "prick": (prick_near, (2, -182, 48, -124), prick_far, (34, -180, 72, -130)),
    "curly": (lambda p: puffs([(22, -130, 10), (15, -116, 11), (14, -100, 11), (21, -87, 10)], p["patch"]),
              (-2, -146, 38, -72), lambda p: puffs([(58, -146, 9), (68, -140, 8)], p["fur_far"]), (44, -160, 80, -128)),
    "small": (lambda p: f'<path d="M16 -140 C8 -140 2 -130 6 -120 C14 -122 24 -128 32 -138 Z" {stroke(p["patch"])}/>',
              (-2, -146, 38, -114), lambda p: f'<path d="M44 -142 C50 -152 62 -152 66 -144 C60 -140 52 -140 44 -142 Z" {stroke(p["patch"])}/>',
              (38, -158, 72, -134)),
}


def ear_near(p):
    return (f'<path d="M22 -140 C8 -138 0 -124 4 -104 C6 -92 18 -88 24 -96 C30 -106 32 -124 32 -136 Z" '
            f'{stroke(p["patch"])}/>')


def ear_far(p):
    return (f'<path d="M44 -140 C50 -152 64 -154 70 -146 C72 -136 64 -128 58 -128 Z" {stroke(p["fur_far"])}/>')


def eye_open(p):
    brow = (f'<path d="M62 -122 l6 -5 M65 -117 l7 -2" fill="none" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>'
            if p["female"] else
            f'<path d="M50 -131 Q57 -135 64 -132" fill="none" stroke="{INK}" stroke-width="3.5" stroke-linecap="round"/>')
    return (f'<ellipse cx="58" cy="-115" rx="7.5" ry="9.5" fill="{INK}"/>'
            f'<circle cx="60.5" cy="-118.5" r="3" fill="#ffffff"/>' + brow)


def mouth_idle(_p):
    return (f'<path d="M93 -96 Q92 -88 85 -86 Q79 -85 75 -89" fill="none" stroke="{INK}" stroke-width="3.5" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<ellipse cx="48" cy="-92" rx="8" ry="5" fill="#ff8fa8" opacity="0.65"/>')


def face_idle(p):
    return eye_open(p) + mouth_idle(p)


def face_happy(p):
    return (f'<path d="M50 -113 Q58 -124 66 -113" fill="none" stroke="{INK}" stroke-width="4.5" stroke-linecap="round"/>'
            f'<path d="M68 -86 Q80 -85 92 -87 Q91 -66 80 -66 Q69 -66 68 -86 Z" fill="#8a2b3a" stroke="{INK}" stroke-width="3.5" stroke-linejoin="round"/>'
            f'<path d="M72 -72 Q80 -80 88 -72 Q86 -66 80 -66 Q74 -66 72 -72 Z" fill="#ff7d95"/>'
            f'<ellipse cx="48" cy="-94" rx="9" ry="5.5" fill="#ff8fa8" opacity="0.75"/>')


def face_cry(_p):
    return (f'<path d="M50 -114 Q58 -108 66 -114" fill="none" stroke="{INK}" stroke-width="4.5" stroke-linecap="round"/>'
            f'<path d="M49 -126 L64 -132" fill="none" stroke="{INK}" stroke-width="3.5" stroke-linecap="round"/>'
            f'<path d="M54 -110 Q50 -96 54 -84 Q58 -96 60 -110 Z" fill="#7cc8ff" opacity="0.9"/>'
            f'<path d="M76 -84 Q83 -93 91 -86" fill="none" stroke="{INK}" stroke-width="3.5" stroke-linecap="round" stroke-linejoin="round"/>')


def tear(_p):
    return (f'<path d="M58 -100 C52 -92 52 -86 58 -84 C64 -86 64 -92 58 -100 Z" fill="#7cc8ff" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>'
            f'<circle cx="56.5" cy="-89" r="1.6" fill="#ffffff"/>')


def bow(p):
    return (f'<path d="M24 -146 C10 -162 0 -150 4 -140 C8 -132 18 -138 24 -146 Z" {stroke(p["collar"])}/>'
            f'<path d="M24 -146 C36 -164 48 -154 44 -144 C40 -136 30 -138 24 -146 Z" {stroke(p["collar"])}/>'
            f'<circle cx="24" cy="-145" r="6.5" {stroke(p["collar"])}/>'
            f'<path d="M9 -146 Q12 -150 16 -148" fill="none" stroke="#ffffff" stroke-width="2.5" stroke-linecap="round" opacity="0.7"/>')


def flower(p):
    cx, cy = 50, -146
    petals = "".join(f'<circle cx="{cx + 10 * math.cos(a):.1f}" cy="{cy + 10 * math.sin(a):.1f}" r="7.5" {stroke(p["collar"], "")}/>'
                     for a in (k * 2 * math.pi / 5 - math.pi / 2 for k in range(5)))
    return (petals + f'<circle cx="{cx}" cy="{cy}" r="6" {stroke(p["tag"])}/>'
            f'<path d="M{cx - 12} {cy - 10} Q{cx - 10} {cy - 13} {cx - 7} {cy - 13}" fill="none" stroke="#ffffff" stroke-width="2.5" stroke-linecap="round" opacity="0.7"/>')


def tiara(p):
    return (f'<path d="M22 -140 L26 -160 L36 -148 L44 -168 L52 -148 L62 -160 L64 -140 Q44 -132 22 -140 Z" {stroke(p["collar"])}/>'
            f'<circle cx="44" cy="-146" r="5.5" {stroke(p["tag"], "")}/>'
            f'<circle cx="26" cy="-160" r="3.5" {stroke(p["tag"], "")}/><circle cx="62" cy="-160" r="3.5" {stroke(p["tag"], "")}/>'
            f'<circle cx="44" cy="-168" r="3.5" {stroke(p["tag"], "")}/>')


# What the bow slot holds: kind -> (builder, bbox).
HEADWEAR = {"bow": (bow, (-4, -170, 52, -128)), "flower": (flower, (30, -168, 70, -124)),
            "tiara": (tiara, (14, -176, 72, -128))}
# The collar slot's bbox for each thing a male wears round the neck.
NECKWEAR = {"collar": (-2, -94, 40, -36), "bandana": (-2, -94, 42, -30), "bowtie": (-2, -94, 50, -36),
            "scarf": (-6, -98, 52, -18), "wide": (-6, -98, 46, -30)}


def shadow(_p):
    return '<ellipse cx="0" cy="-2" rx="52" ry="11" fill="#000000" opacity="0.22"/>'


# Bones: name -> (parent, pivot in the dog frame, SVG units, y down).
BONES = {
    "root": (None, (0, 0)),
    "body": ("root", (0, -44)),
    "tail": ("body", (-40, -66)),
    "leg_back_far": ("root", (-24, -42)),
    "leg_front_far": ("root", (28, -42)),
    "leg_back_near": ("root", (-32, -42)),
    "leg_front_near": ("root", (20, -42)),
    "head": ("body", (26, -76)),
    "ear_near": ("head", (24, -136)),
    "ear_far": ("head", (48, -138)),
    "tear": ("head", (58, -92)),
}
BEHIND = ("tail", "leg_back_far", "leg_back_near")  # the bones a long body moves back


def bones(p):
    """The skin's bones: a long body carries its back legs and tail further back."""
    back = p.get("long", 0)
    return {name: (parent, (x - back, y) if name in BEHIND else (x, y)) for name, (parent, (x, y)) in BONES.items()}


def shifted(builder, dx):
    if not dx:
        return builder
    return lambda p: f'<g transform="translate({-dx} 0)">{builder(p)}</g>'


def moved(bbox, dx):
    x0, y0, x1, y1 = bbox
    return (x0 - dx, y0, x1 - dx, y1)


# Slots in draw order: (slot, bone, setup picture, {picture: (builder, bbox)}).
def parts(p):
    back = p.get("long", 0)
    near, far = p.get("legs", (p["fur"], p["fur_far"]))
    spot = SPOT if p.get("marks") == "spots" else None
    L = lambda cx, c: (lambda _p: leg(cx, c, spot))
    ear_n, ear_n_box, ear_f, ear_f_box = EARS[p.get("ears", "flop")]
    tail_box = {"curl": (-62, -114, -24, -56), "pom": (-84, -124, -30, -56), "plume": (-68, -122, -8, -60)}.get(
        p.get("tail"), (-80, -116, -30, -56))
    slots = [
        ("tail", "tail", "tail", {"tail": (shifted(tail, back), moved(tail_box, back))}),
        ("leg_back_far", "leg_back_far", "leg_back_far", {"leg_back_far": (L(-24 - back, far), (-38 - back, -50, -6 - back, 2))}),
        ("leg_front_far", "leg_front_far", "leg_front_far", {"leg_front_far": (L(28, far), (14, -50, 46, 2))}),
        ("ear_far", "ear_far", "ear_far", {"ear_far": (ear_f, ear_f_box)}),
        ("body", "body", "body", {"body": (body, (-54 - back, -88, 50, -20))}),
        ("collar", "body", "collar", {"collar": (collar, NECKWEAR[p.get("wear", "collar")] if not p["female"]
                                                 else ((-2, -94, 44, -34) if p.get("marks") == "fluff" else NECKWEAR["collar"]))}),
        ("leg_back_near", "leg_back_near", "leg_back_near", {"leg_back_near": (L(-32 - back, near), (-46 - back, -50, -14 - back, 2))}),
        ("leg_front_near", "leg_front_near", "leg_front_near", {"leg_front_near": (L(20, near), (6, -50, 38, 2))}),
        ("head", "head", "head", {"head": (head, (-2, -166, 108, -64) if p.get("ears") == "curly" else (-2, -150, 108, -64))}),
        ("face", "head", "face_idle", {
            "face_idle": (face_idle, (38, -138, 96, -74)),
            "face_happy": (face_happy, (38, -130, 96, -60)),
            "face_cry": (face_cry, (44, -138, 96, -68)),
        }),
        ("ear_near", "ear_near", "ear_near", {"ear_near": (ear_n, ear_n_box)}),
        ("tear", "tear", None, {"tear": (tear, (48, -104, 68, -80))}),
    ]
    if p["female"]:
        slots.insert(12, ("bow", "head", "bow", {"bow": HEADWEAR[p.get("wear", "bow")]}))
    return slots


def svg_file(inner, bbox):
    x0, y0, x1, y1 = bbox
    w, h = x1 - x0, y1 - y0
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="{x0} {y0} {w} {h}">\n'
            f'{inner}\n</svg>\n')


def world(v):
    return round(v / UNITS, 4)


def key(t, **values):
    return {"time": t, **values}


def cycle(duration, a, b, steps=2, name="angle"):
    """Keys swinging from a to b and back over one duration (smooth ends)."""
    return [key(0, **{name: a}), key(duration / 2, **{name: b}), key(duration, **{name: a})]


def animations(female):
    walk = 0.4
    move = {
        "duration": walk,
        "bones": {
            "leg_front_near": {"rotate": cycle(walk, 28, -28)},
            "leg_back_far": {"rotate": cycle(walk, 28, -28)},
            "leg_front_far": {"rotate": cycle(walk, -28, 28)},
            "leg_back_near": {"rotate": cycle(walk, -28, 28)},
            "body": {"translate": [key(0, x=0, y=0), key(walk / 4, x=0, y=0.05), key(walk / 2, x=0, y=0),
                                   key(3 * walk / 4, x=0, y=0.05), key(walk, x=0, y=0)],
                     "rotate": cycle(walk, -2, 2)},
            "head": {"rotate": cycle(walk, 3, -3)},
            "tail": {"rotate": cycle(walk, 12, -18)},
            "ear_near": {"rotate": cycle(walk, -6, 10)},
        },
        "slots": {"face": [key(0, picture="face_idle")], "tear": [key(0, picture=None)]},
    }
    idle_d = 1.6
    idle = {
        "duration": idle_d,
        "bones": {
            "body": {"scale": [key(0, x=1, y=1), key(idle_d / 2, x=1.01, y=1.035), key(idle_d, x=1, y=1)]},
            "head": {"rotate": cycle(idle_d, 0, 3)},
            "tail": {"rotate": [key(0, angle=0), key(0.2, angle=-16), key(0.4, angle=0), key(0.6, angle=-16),
                                key(0.8, angle=0), key(idle_d, angle=0)]},
            "ear_near": {"rotate": cycle(idle_d, 0, 4)},
        },
        "slots": {"face": [key(0, picture="face_idle"), key(1.3, picture="face_blink"),
                           key(1.42, picture="face_idle")],
                  "tear": [key(0, picture=None)]},
    }
    win_d = 0.6
    win = {
        "duration": win_d,
        "bones": {
            "root": {"translate": [key(0, x=0, y=0), key(0.08, x=0, y=0), key(0.3, x=0, y=0.45, ease="out"),
                                   key(0.52, x=0, y=0, ease="in"), key(win_d, x=0, y=0)],
                     "scale": [key(0, x=1.08, y=0.92), key(0.1, x=0.95, y=1.06), key(0.3, x=1, y=1),
                               key(0.52, x=1, y=1), key(win_d, x=1.08, y=0.92)]},
            "leg_front_near": {"rotate": [key(0, angle=0), key(0.3, angle=40), key(0.52, angle=0), key(win_d, angle=0)]},
            "leg_front_far": {"rotate": [key(0, angle=0), key(0.3, angle=30), key(0.52, angle=0), key(win_d, angle=0)]},
            "leg_back_near": {"rotate": [key(0, angle=0), key(0.3, angle=-30), key(0.52, angle=0), key(win_d, angle=0)]},
            "leg_back_far": {"rotate": [key(0, angle=0), key(0.3, angle=-24), key(0.52, angle=0), key(win_d, angle=0)]},
            "head": {"rotate": [key(0, angle=0), key(0.3, angle=8), key(win_d, angle=0)]},
            "tail": {"rotate": [key(0, angle=10), key(0.1, angle=-25), key(0.2, angle=10), key(0.3, angle=-25),
                                key(0.4, angle=10), key(0.5, angle=-25), key(win_d, angle=10)]},
            "ear_near": {"rotate": [key(0, angle=0), key(0.3, angle=-35), key(0.52, angle=8), key(win_d, angle=0)]},
            "ear_far": {"rotate": [key(0, angle=0), key(0.3, angle=12), key(win_d, angle=0)]},
        },
        "slots": {"face": [key(0, picture="face_happy")], "tear": [key(0, picture=None)]},
    }
    cry_d = 0.9
    khoc = {
        "duration": cry_d,
        "bones": {
            "head": {"rotate": [key(0, angle=-10), key(0.15, angle=-6), key(0.3, angle=-10), key(0.45, angle=-6),
                                key(cry_d, angle=-10)]},
            "body": {"rotate": [key(0, angle=-3)], "scale": [key(0, x=1, y=0.97), key(0.45, x=1.02, y=0.95),
                                                            key(cry_d, x=1, y=0.97)]},
            "ear_near": {"rotate": [key(0, angle=18)]},
            "ear_far": {"rotate": [key(0, angle=-20)]},
            "tail": {"rotate": [key(0, angle=55)]},
            "tear": {"translate": [key(0, x=0, y=0), key(cry_d, x=-0.04, y=-0.6, ease="in")],
                     "scale": [key(0, x=0.6, y=0.6), key(0.2, x=1, y=1), key(cry_d, x=1, y=1)]},
        },
        "slots": {"face": [key(0, picture="face_cry")], "tear": [key(0, picture="tear")]},
    }
    return {"idle": idle, "move": move, "win": win, "khoc": khoc}


def face_blink(p):
    return (f'<path d="M50 -115 Q58 -111 66 -115" fill="none" stroke="{INK}" stroke-width="4.5" stroke-linecap="round"/>'
            f'<path d="M50 -131 Q57 -135 64 -132" fill="none" stroke="{INK}" stroke-width="3.5" stroke-linecap="round"/>'
            + mouth_idle(p))


PREVIEW_FACE = os.environ.get("PREVIEW_FACE")


def write_skin(name, p):
    folder = os.path.join(OUT, name)
    os.makedirs(folder, exist_ok=True)
    slots_json = []
    pictures = {}
    rig_bones = bones(p)
    for slot, bone, setup, pics in parts(p):
        if slot == "face":
            pics["face_blink"] = (face_blink, (38, -138, 96, -74))
        bx, by = rig_bones[bone][1]
        attachments = {}
        for pic, (builder, bbox) in pics.items():
            with open(os.path.join(folder, pic + ".svg"), "w") as f:
                f.write(svg_file(builder(p), bbox))
            x0, y0, x1, y1 = bbox
            # Where the picture sits in its bone's frame (world units, y up): its centre and size.
            attachments[pic] = {
                "file": pic + ".svg",
                "x": world((x0 + x1) / 2 - bx), "y": world(-((y0 + y1) / 2 - by)),
                "width": world(x1 - x0), "height": world(y1 - y0),
            }
            pictures[pic] = attachments[pic]
        slots_json.append({"name": slot, "bone": bone, "picture": setup, "pictures": attachments})
    bones_json = []
    for bone, (parent, (px, py)) in rig_bones.items():
        ox, oy = (rig_bones[parent][1] if parent else (0, 0))
        y = world(-(py - oy)) - (CENTRE if parent is None else 0)
        bones_json.append({"name": bone, "parent": parent, "x": world(px - ox), "y": round(y, 4)})
    rig = {
        "name": name,
        "gender": "Female" if p["female"] else "Male",
        "size": {"width": 1.6, "height": 1.7},
        "bones": bones_json,
        "slots": slots_json,
        "animations": animations(p["female"]),
    }
    # The ground shadow is a separate picture: the game lays it under the dog, where it stays
    # while the dog hops.
    with open(os.path.join(folder, "shadow.svg"), "w") as f:
        f.write(svg_file(shadow(p), (-56, -16, 56, 12)))
    with open(os.path.join(folder, "rig.json"), "w") as f:
        json.dump(rig, f, indent=1)
        f.write("\n")
    # A composite of the setup pose, for the catalogue and for checking proportions by eye.
    inner = [f'<g id="shadow">{shadow(p)}</g>']
    for slot, bone, setup, pics in parts(p):
        if slot == "face" and PREVIEW_FACE:
            setup = PREVIEW_FACE
        if slot == "tear" and PREVIEW_FACE == "face_cry":
            setup = "tear"
        if setup:
            builder, _ = pics[setup] if setup in pics else (face_blink, None)
            inner.append(f'<g id="{slot}">{builder(p)}</g>')
    # Its box is the first dogs' one, grown where tall ears, a tiara or a long tail reach out.
    boxes = [pics[setup][1] for _, _, setup, pics in parts(p) if setup in pics]
    left, top = min([-80] + [b[0] for b in boxes]), min([-172] + [b[1] for b in boxes])
    with open(os.path.join(folder, "preview.svg"), "w") as f:
        f.write(svg_file("\n".join(inner), (left, top, 110, 14)))


def main():
    for name, palette in SKINS.items():
        write_skin(name, palette)


if __name__ == "__main__":
    main()
