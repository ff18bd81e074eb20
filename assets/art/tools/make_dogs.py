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


def stroke(fill, extra=""):
    return f'fill="{fill}" stroke="{INK}" stroke-width="{LINE}" stroke-linejoin="round" stroke-linecap="round"{extra}'


# Each part: (bone, bbox in dog frame [x0, y0, x1, y1], svg body builder(palette)).
def leg(cx, colour):
    return (f'<rect x="{cx - 10}" y="-46" width="20" height="42" rx="10" {stroke(colour)}/>'
            f'<ellipse cx="{cx + 3}" cy="-6" rx="13" ry="7.5" {stroke(colour)}/>'
            f'<path d="M{cx + 1} -9 v-4 M{cx + 7} -9 v-4" fill="none" stroke="{INK}" stroke-width="2.5" stroke-linecap="round"/>')


def tail(p):
    return (f'<path d="M-40 -62 C-58 -64 -70 -78 -72 -100 C-73 -108 -62 -110 -60 -102 '
            f'C-58 -88 -50 -80 -36 -76 Z" {stroke(p["fur"])}/>'
            f'<path d="M-70 -100 C-71 -106 -63 -108 -61 -102 C-61 -99 -68 -96 -70 -100 Z" fill="{p["cream"]}"/>')


def body(p):
    return (f'<path d="M-48 -52 C-48 -74 -30 -82 -2 -82 C28 -82 44 -72 44 -52 '
            f'C44 -32 28 -26 -2 -26 C-32 -26 -48 -32 -48 -52 Z" {stroke(p["fur"])}/>'
            f'<path d="M-20 -30 C-10 -44 18 -46 36 -36 C28 -28 14 -27 -2 -27 C-10 -27 -16 -28 -20 -30 Z" fill="{p["cream"]}"/>'
            + (f'<path d="M-38 -70 C-30 -80 -14 -80 -8 -72 C-12 -62 -30 -60 -38 -70 Z" fill="{p["patch"]}"/>'
               if not p["female"] else ""))


def collar(p):
    return (f'<path d="M12 -88 C20 -80 28 -70 32 -58 L22 -54 C18 -66 10 -76 3 -82 Z" {stroke(p["collar"])}/>'
            f'<circle cx="28" cy="-48" r="7" {stroke(p["tag"])}/>')


def head(p):
    patch = ("" if p["female"] else
             f'<path d="M22 -134 C36 -142 52 -138 56 -126 C48 -118 32 -120 22 -134 Z" fill="{p["patch"]}"/>')
    return (f'<circle cx="40" cy="-108" r="38" {stroke(p["fur"])}/>'
            + patch +
            f'<ellipse cx="74" cy="-95" rx="25" ry="17" {stroke(p["cream"])}/>'
            f'<ellipse cx="94" cy="-103" rx="9.5" ry="7.5" fill="{INK}"/>'
            f'<ellipse cx="92" cy="-106" rx="3.5" ry="2.2" fill="#ffffff" opacity="0.8"/>')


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

# Slots in draw order: (slot, bone, setup picture, {picture: (builder, bbox)}).
def parts(p):
    L = lambda cx, c: (lambda _p: leg(cx, c))
    slots = [
        ("tail", "tail", "tail", {"tail": (tail, (-80, -116, -30, -56))}),
        ("leg_back_far", "leg_back_far", "leg_back_far", {"leg_back_far": (L(-24, p["fur_far"]), (-38, -50, -6, 2))}),
        ("leg_front_far", "leg_front_far", "leg_front_far", {"leg_front_far": (L(28, p["fur_far"]), (14, -50, 46, 2))}),
        ("ear_far", "ear_far", "ear_far", {"ear_far": (ear_far, (38, -160, 76, -122))}),
        ("body", "body", "body", {"body": (body, (-54, -88, 50, -20))}),
        ("collar", "body", "collar", {"collar": (collar, (-2, -94, 40, -36))}),
        ("leg_back_near", "leg_back_near", "leg_back_near", {"leg_back_near": (L(-32, p["fur"]), (-46, -50, -14, 2))}),
        ("leg_front_near", "leg_front_near", "leg_front_near", {"leg_front_near": (L(20, p["fur"]), (6, -50, 38, 2))}),
        ("head", "head", "head", {"head": (head, (-2, -150, 108, -64))}),
        ("face", "head", "face_idle", {
            "face_idle": (face_idle, (38, -138, 96, -74)),
            "face_happy": (face_happy, (38, -130, 96, -60)),
            "face_cry": (face_cry, (44, -138, 96, -68)),
        }),
        ("ear_near", "ear_near", "ear_near", {"ear_near": (ear_near, (-4, -146, 38, -82))}),
        ("tear", "tear", None, {"tear": (tear, (48, -104, 68, -80))}),
    ]
    if p["female"]:
        slots.insert(12, ("bow", "head", "bow", {"bow": (bow, (-4, -170, 52, -128))}))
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
    for slot, bone, setup, pics in parts(p):
        if slot == "face":
            pics["face_blink"] = (face_blink, (38, -138, 96, -74))
        bx, by = BONES[bone][1]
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
    for bone, (parent, (px, py)) in BONES.items():
        ox, oy = (BONES[parent][1] if parent else (0, 0))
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
    with open(os.path.join(folder, "preview.svg"), "w") as f:
        f.write(svg_file("\n".join(inner), (-80, -172, 110, 14)))


def main():
    for name, palette in SKINS.items():
        write_skin(name, palette)


if __name__ == "__main__":
    main()
